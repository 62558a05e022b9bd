/*
 * Builds a ParticleSystem from a scene element and sets the properties that belong to particles.
 * createNode() uses up the file attribute; applyProperty() then gets the attributes one at a time
 * and hands those it does not know to NodeLoader. Failures go to the SceneReader, which gives up
 * the node on a null or Invalid result.
 */
#include "engine/sceneio/ParticleSystemLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/ParticleSystem.h"

namespace engine {

ParticleSystemLoader* ParticleSystemLoader::loader() { return autoreleased(new ParticleSystemLoader()); }

Node* ParticleSystemLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent;
    std::string file;
    if (!reader->requireAttribute("file", &file)) return nullptr;
    ParticleSystem* ps = ParticleSystem::create(file);
    if (!ps) reader->reportError("cannot load particle definition '" + file + "'");
    return ps;
}

PropertyResult ParticleSystemLoader::applyProperty(Node* node, const std::string& name,
                                                   const std::string& value, SceneReader* reader) {
    auto* ps = dynamic_cast<ParticleSystem*>(node);
    if (!ps) return NodeLoader::applyProperty(node, name, value, reader);
    // Already used by createNode(); answering Applied keeps the reader from warning about an
    // unknown property.
    if (name == "file") return PropertyResult::Applied;
    if (name == "positionType") {
        if (value == "free") ps->setPositionType(ParticleSystem::PositionType::Free);
        else if (value == "relative") ps->setPositionType(ParticleSystem::PositionType::Relative);
        else if (value == "grouped") ps->setPositionType(ParticleSystem::PositionType::Grouped);
        else {
            reader->reportError("unknown positionType '" + value + "'");
            return PropertyResult::Invalid;
        }
        return PropertyResult::Applied;
    }
    if (name == "autoRemove" || name == "emitting") {
        bool b;
        if (!readBool(name, value, reader, &b)) return PropertyResult::Invalid;
        // For emitting, only false leads to a call; true is accepted and leaves the system as it
        // was created.
        if (name == "autoRemove") ps->setAutoRemoveOnFinish(b);
        else if (!b) ps->stopSystem();
        return PropertyResult::Applied;
    }
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

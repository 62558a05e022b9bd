/*
 * Turns an element into the root of another scene file by having the reader load the file that the
 * element names.
 */
#include "engine/sceneio/FileLoader.h"

#include "engine/sceneio/SceneReader.h"

namespace engine {

FileLoader* FileLoader::loader() { return autoreleased(new FileLoader()); }

Node* FileLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent;
    std::string file;
    if (!reader->requireAttribute("file", &file)) return nullptr;
    return reader->readEmbeddedFile(file);   // the embedded read reports its own errors
}

PropertyResult FileLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                         SceneReader* reader) {
    // createNode has used this name; passed on, it would come back as Unknown.
    if (name == "file") return PropertyResult::Applied;
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

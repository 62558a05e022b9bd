#pragma once
// Reads a scene file (our XML, named "*.ccbi") into a node tree. Each element's class is
// looked up in the loader library; member bindings and selectors go to the document root
// or the owner as the file says; custom properties go to the node that carries them;
// each node implementing NodeLoaderListener hears when its subtree is done (the reader's
// listener hears about the nodes that do not implement it). Bindings and notices happen
// only once the whole file has been read successfully. Every file
// (and every embedded file) gets its own AnimationManager as its root's user object.
// Any error (malformed XML, unknown class, missing attribute or picture, an embedding
// cycle) makes the read return nullptr with a log line naming file, line and reason.
#include <string>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SelectorResolver.h"

namespace engine {
class MemberAssigner;
class SelectorResolver;
class NodeLoaderListener;
class Node;

class SceneReader : public Ref {
public:
    // The assigner, resolver and listener given here are fallbacks used when the target
    // named by the file does not implement the interface itself. None is owned.
    explicit SceneReader(NodeLoaderLibrary* library, MemberAssigner* memberAssigner = nullptr,
                         SelectorResolver* selectorResolver = nullptr,
                         NodeLoaderListener* listener = nullptr);
    ~SceneReader() override;

    // Appends ".ccbi" when missing and resolves the name along the search paths.
    // Returns the root node (autoreleased) or nullptr.
    Node* readNodeGraphFromFile(const std::string& name, Ref* owner = nullptr);
    // The same from text in memory; fileName only names the document in log lines.
    Node* readNodeGraphFromData(const std::string& xml, const std::string& fileName,
                                Ref* owner = nullptr);

    // The manager of the file being read (inside loaders) or of the last file read.
    AnimationManager* getAnimationManager() const { return animationManager_; }
    Ref* getOwner() const { return owner_; }
    NodeLoaderLibrary* getLoaderLibrary() const { return library_; }

    // --- for loaders, while an element is being read ---------------------------------
    // The element's attribute, or nullptr when absent.
    const std::string* getAttribute(const std::string& name) const;
    // The attribute's value; reports "missing required attribute" and returns false if absent.
    bool requireAttribute(const std::string& name, std::string* out);
    // Asks the target named by the file ("root" or "owner") for a menu handler; an empty
    // function (and a log line) when nobody resolves it.
    MenuHandler resolveMenuSelector(const std::string& target, const std::string& selector);
    // The document's root as far as it is built (nullptr while making the root itself).
    Node* getDocumentRoot() const { return root_; }
    const std::string& getCurrentFile() const;
    int getCurrentLine() const;
    // Logs "file:line: reason" as an error and remembers it; loaders then return
    // nullptr or PropertyResult::Invalid.
    void reportError(const std::string& reason);
    void reportWarning(const std::string& reason);   // logged, the load goes on
    // Reads an embedded file with the same library, owner and callbacks (class "File").
    Node* readEmbeddedFile(const std::string& name);

    // --- diagnostics (tools and tests) -----------------------------------------------
    const std::string& getLastError() const { return lastError_; }
    const std::vector<std::string>& getWarnings() const { return warnings_; }

    struct Impl;   // the parsing state; public only so the reading code can name it

private:
    Node* readDocument(const std::string& xml, const std::string& fileName, const std::string& key,
                       Ref* owner);
    Node* build();
    void bindMembers();
    void notifyLoaded();

    RefPtr<NodeLoaderLibrary> library_;
    MemberAssigner* memberAssigner_;
    SelectorResolver* selectorResolver_;
    NodeLoaderListener* listener_;
    Ref* owner_ = nullptr;
    Node* root_ = nullptr;
    RefPtr<AnimationManager> animationManager_;
    std::string lastError_;
    std::vector<std::string> warnings_;
    Impl* impl_ = nullptr;
};

}  // namespace engine

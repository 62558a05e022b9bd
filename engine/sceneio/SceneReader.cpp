/*
 * Turns a scene XML document into a tree of nodes with its animation manager.
 * readNodeGraphFromFile() finds and loads the text, readDocument() sets up a fresh Impl, and
 * build() parses it and lets DocumentBuilder create the nodes recursively. Reading fills the id,
 * member and loaded lists in Impl; timelines then look nodes up by id, and members are bound and
 * listeners told once the tree is whole. Embedded files go through a nested SceneReader that
 * shares the list of open files. An error makes the whole read return null, while warnings are
 * just collected and logged.
 */
#include "engine/sceneio/SceneReader.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/sceneio/CustomPropertyAssigner.h"
#include "engine/sceneio/FileLoader.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/NodeLoaderListener.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/sceneio/SelectorResolver.h"

namespace engine {

namespace {

// Attributes that readNode() withholds from the loaders: class is read there, and the rest are
// handled by applyCommon(). A new common attribute must be added both here and there, or it would
// go to the loader's applyProperty() as well.
const char* const kCommonAttributes[] = {
    "class", "id", "x", "y", "position", "anchor", "anchorX", "anchorY", "width", "height", "size",
    "scale", "scaleX", "scaleY", "rotation", "visible", "opacity", "color", "tag", "z",
};

bool isCommonAttribute(const std::string& name) {
    for (const char* c : kCommonAttributes)
        if (name == c) return true;
    return false;
}

// A <member> element kept until the tree is complete. The line is stored because the reader's
// cursor has moved on by the time bindMembers() logs a failure.
struct MemberBinding {
    Node* node;
    std::string name;
    std::string target;
    int line;
};

// A finished node with the loader that made it, kept for notifyLoaded().
struct LoadedNode {
    Node* node;
    NodeLoader* loader;
    bool notifiedByOwnFile;   // the root of an embedded file has heard already
};

}  // namespace

// The state of reading one document. readDocument() replaces it for each document, so ids are
// unique per file and not across embedded ones.
struct SceneReader::Impl {
    std::string file;                       // as named by the caller, for log lines
    std::string text;                       // the document, for line numbers
    pugi::xml_node current;
    std::map<std::string, std::string> attributes;   // of the current element
    std::vector<std::string>* openFiles = nullptr;   // embedding chain, shared with nested reads
    std::vector<std::string> ownOpenFiles;
    std::map<std::string, Node*> ids;
    std::vector<MemberBinding> members;     // in document order
    std::vector<LoadedNode> loaded;         // children before parents
    bool failed = false;

    int lineOf(const pugi::xml_node& n) const {
        ptrdiff_t off = n.offset_debug();
        if (off < 0 || static_cast<size_t>(off) > text.size()) return 0;
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + off, '\n'));
    }
    // The same count for a parse error, where there is an offset but no element to ask.
    int lineOfOffset(ptrdiff_t off) const {
        if (off < 0 || static_cast<size_t>(off) > text.size()) return 0;
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + off, '\n'));
    }
};

namespace {

// Reads one document into a tree; the member functions of SceneReader it needs are
// reached through the reader itself.
class DocumentBuilder {
public:
    DocumentBuilder(SceneReader* reader, SceneReader::Impl* impl) : reader_(reader), impl_(impl) {}

    Node* readNode(const pugi::xml_node& el, Node* parent, Node** rootSlot);
    bool readTimelines(const pugi::xml_node& el, Node* root, AnimationManager* am);

private:
    // Moves the reader's cursor to el, so that getAttribute() and the line in messages refer to
    // it. Clearing the map invalidates pointers that getAttribute() returned earlier.
    bool select(const pugi::xml_node& el) {
        impl_->current = el;
        impl_->attributes.clear();
        for (auto a : el.attributes()) impl_->attributes[a.name()] = a.value();
        return true;
    }
    bool applyCommon(Node* node, const Size& parentSize);
    bool readCustom(Node* node, const pugi::xml_node& el);
    bool readTrack(const pugi::xml_node& el, Timeline* tl);
    bool parseKeyValue(TimelineProperty p, Node* node, const std::string& text, TimelineValue* out);
    void resolveCallback(TimelineCallback* cb, Node* root);
    // Moves the cursor first so the message carries the line of the offending element. The false
    // result lets bool functions end with return fail(...); readNode() has to return nullptr
    // itself.
    bool fail(const pugi::xml_node& at, const std::string& reason) {
        impl_->current = at;
        reader_->reportError(reason);
        return false;
    }

    SceneReader* reader_;
    SceneReader::Impl* impl_;
};

// The size that relative lengths are measured against; a node without a parent, such as the
// document's root, uses the window.
Size parentSizeOf(Node* parent) {
    return parent ? parent->getContentSize() : Director::getInstance()->getWinSize();
}

// Applies the attributes that every class shares, in a fixed order whatever their order in the
// file. It stops at the first bad value, which may leave the node partly changed; readNode() then
// gives the node up.
bool DocumentBuilder::applyCommon(Node* node, const Size& parent) {
    const auto& at = impl_->attributes;
    auto get = [&](const char* name) -> const std::string* {
        auto it = at.find(name);
        return it == at.end() ? nullptr : &it->second;
    };
    auto bad = [&](const char* name, const std::string& v) {
        reader_->reportError(std::string("bad value '") + v + "' for '" + name + "'");
        return false;
    };
    // Size first: a node's children and its own percentages read it.
    Size size = node->getContentSize();
    // Starts from the size the loader gave, so a 64 by 32 picture with only a width of 100 becomes
    // 100 by 32. width and height are read after size and override its parts. Without any of the
    // three, the setter is not called.
    bool sized = false;
    if (auto* v = get("size")) {
        Vec2 s;
        if (!SceneValues::parsePoint(*v, parent, &s)) return bad("size", *v);
        size = Size(s.x, s.y);
        sized = true;
    }
    if (auto* v = get("width")) {
        if (!SceneValues::parseLength(*v, parent.width, &size.width)) return bad("width", *v);
        sized = true;
    }
    if (auto* v = get("height")) {
        if (!SceneValues::parseLength(*v, parent.height, &size.height)) return bad("height", *v);
        sized = true;
    }
    if (sized) node->setContentSize(size);

    // Follows the same pattern as the size: anchor gives both parts, anchorX and anchorY replace
    // one each, and a part not named keeps its present value.
    Vec2 anchor = node->getAnchorPoint();
    bool anchored = false;
    if (auto* v = get("anchor")) {
        if (!SceneValues::parseVec2(*v, &anchor)) return bad("anchor", *v);
        anchored = true;
    }
    if (auto* v = get("anchorX")) {
        if (!SceneValues::parseFloat(*v, &anchor.x)) return bad("anchorX", *v);
        anchored = true;
    }
    if (auto* v = get("anchorY")) {
        if (!SceneValues::parseFloat(*v, &anchor.y)) return bad("anchorY", *v);
        anchored = true;
    }
    if (anchored) node->setAnchorPoint(anchor);

    // x and y override the parts of position, and are measured against the parent's width and
    // height respectively.
    Vec2 pos = node->getPosition();
    bool placed = false;
    if (auto* v = get("position")) {
        if (!SceneValues::parsePoint(*v, parent, &pos)) return bad("position", *v);
        placed = true;
    }
    if (auto* v = get("x")) {
        if (!SceneValues::parseLength(*v, parent.width, &pos.x)) return bad("x", *v);
        placed = true;
    }
    if (auto* v = get("y")) {
        if (!SceneValues::parseLength(*v, parent.height, &pos.y)) return bad("y", *v);
        placed = true;
    }
    if (placed) node->setPosition(pos);

    float f;
    // The uniform scale goes first so that a single axis can differ: scale="2" with scaleY="1"
    // ends as 2 across and 1 down.
    if (auto* v = get("scale")) {
        if (!SceneValues::parseFloat(*v, &f)) return bad("scale", *v);
        node->setScale(f);
    }
    if (auto* v = get("scaleX")) {
        if (!SceneValues::parseFloat(*v, &f)) return bad("scaleX", *v);
        node->setScaleX(f);
    }
    if (auto* v = get("scaleY")) {
        if (!SceneValues::parseFloat(*v, &f)) return bad("scaleY", *v);
        node->setScaleY(f);
    }
    if (auto* v = get("rotation")) {
        if (!SceneValues::parseFloat(*v, &f)) return bad("rotation", *v);
        node->setRotation(f);
    }
    bool b;
    if (auto* v = get("visible")) {
        if (!SceneValues::parseBool(*v, &b)) return bad("visible", *v);
        node->setVisible(b);
    }
    int i;
    if (auto* v = get("opacity")) {
        // The range is checked before the cast, since 256 would otherwise turn into 0 in a
        // uint8_t.
        if (!SceneValues::parseInt(*v, &i) || i < 0 || i > 255) return bad("opacity", *v);
        node->setOpacity(static_cast<uint8_t>(i));
    }
    Color3B c;
    if (auto* v = get("color")) {
        if (!SceneValues::parseColor(*v, &c)) return bad("color", *v);
        node->setColor(c);
    }
    if (auto* v = get("tag")) {
        if (!SceneValues::parseInt(*v, &i)) return bad("tag", *v);
        node->setTag(i);
    }
    if (auto* v = get("z")) {
        if (!SceneValues::parseInt(*v, &i)) return bad("z", *v);
        node->setZOrder(i);
    }
    if (auto* v = get("id")) {
        if (v->empty()) return bad("id", *v);
        // Tracks find their nodes by id, so a second use within one document would be ambiguous
        // and is an error.
        if (impl_->ids.count(*v)) {
            reader_->reportError("duplicate id '" + *v + "'");
            return false;
        }
        impl_->ids[*v] = node;
        // A name the node already has is kept; tracks still find the node, because they go by the
        // ids map.
        if (node->getName().empty()) node->setName(*v);
    }
    return true;
}

// Reads one <custom> element and offers its value to the node. A malformed element fails the
// document, but a node that does not take the property only causes a log line.
bool DocumentBuilder::readCustom(Node* node, const pugi::xml_node& el) {
    std::string name = el.attribute("name").value();
    // A missing type means string.
    std::string type = el.attribute("type").as_string("string");
    if (name.empty()) return fail(el, "custom property without a name");
    // Tests for the attribute itself, not for text in it: value="" passes here, and is then
    // accepted as a string but refused as an int, float or bool.
    if (!el.attribute("value")) return fail(el, "custom property '" + name + "' has no value");
    PropertyValue value;
    if (!PropertyValue::parse(type, el.attribute("value").value(), &value))
        return fail(el, "custom property '" + name + "': '" + el.attribute("value").value() +
                            "' is not a valid " + type);
    auto* assigner = dynamic_cast<CustomPropertyAssigner*>(node);
    if (!assigner || !assigner->onAssignCustomProperty(node, name, value)) {
        log("SceneReader: %s:%d: custom property '%s' of a %s was not used", impl_->file.c_str(),
            impl_->lineOf(el), name.c_str(), node->getClassName());
    }
    return true;
}

// Creates the node for el, sets its properties, then reads its children depth first. Any failure
// returns null, and the callers pass that up until the whole document is given up. The node is
// attached to its parent only after this returns, so code running here must use the parent
// argument and not node->getParent().
Node* DocumentBuilder::readNode(const pugi::xml_node& el, Node* parent, Node** rootSlot) {
    select(el);
    std::string className = el.attribute("class").value();
    if (className.empty()) {
        fail(el, "missing required attribute 'class'");
        return nullptr;
    }
    NodeLoader* loader = reader_->getLoaderLibrary()->getNodeLoader(className);
    if (!loader) {
        fail(el, "unknown class '" + className + "'");
        return nullptr;
    }
    Node* node = loader->createNode(parent, reader_);
    if (!node) {
        // A loader that reported its own reason has set failed already; the general message is for
        // one that returned null silently.
        if (!impl_->failed) fail(el, "could not create a '" + className + "'");
        return nullptr;
    }
    // The first node created in a document is its root. Filling the slot now, before properties
    // and children are read, lets resolveMenuSelector() find the root target during the read.
    if (!*rootSlot) *rootSlot = node;
    select(el);   // an embedded read may have moved the cursor
    bool embedded = dynamic_cast<FileLoader*>(loader) != nullptr;

    // Class properties first (a picture sets the size), then the common ones over them.
    const std::map<std::string, std::string> attributes = impl_->attributes;
    // The loop walks a copy because a loader may move the cursor, and select() rewrites the
    // original map. Being a map, it hands out properties sorted by name, not in the order of the
    // file.
    for (const auto& kv : attributes) {
        if (isCommonAttribute(kv.first)) continue;
        PropertyResult r = loader->applyProperty(node, kv.first, kv.second, reader_);
        // No error is added here, so a loader that answers Invalid has to report the reason
        // itself.
        if (r == PropertyResult::Invalid) return nullptr;
        if (r == PropertyResult::Unknown)
            reader_->reportWarning("unknown property '" + kv.first + "' for class '" + className + "'");
    }
    // Applying the properties may have moved the cursor, and applyCommon() reads the current
    // attributes.
    select(el);
    if (!applyCommon(node, parentSizeOf(parent))) return nullptr;

    for (auto child : el.children()) {
        // Passes over comments and text between the elements.
        if (child.type() != pugi::node_element) continue;
        std::string tag = child.name();
        if (tag == "member") {
            std::string name = child.attribute("name").value();
            std::string target = child.attribute("target").as_string("root");
            if (name.empty()) {
                fail(child, "member binding without a name");
                return nullptr;
            }
            if (target != "root" && target != "owner") {
                fail(child, "member target must be root or owner, not '" + target + "'");
                return nullptr;
            }
            // Only noted here; bindMembers() does the binding when all nodes exist.
            impl_->members.push_back({node, name, target, impl_->lineOf(child)});
        } else if (tag == "custom") {
            if (!readCustom(node, child)) return nullptr;
        } else if (tag == "node" || tag == "children") {
            // Reads a child with its whole subtree before attaching it. The order and tag passed
            // to addChild() are those that applyCommon() has just set on the child.
            auto readOne = [&](const pugi::xml_node& c) -> bool {
                Node* n = readNode(c, node, rootSlot);
                if (!n) return false;
                node->addChild(n, n->getZOrder(), n->getTag());
                return true;
            };
            if (tag == "node") {
                if (!readOne(child)) return nullptr;
            } else {
                for (auto c : child.children("node"))
                    if (!readOne(c)) return nullptr;
            }
        } else {
            impl_->current = child;
            reader_->reportWarning("unknown element <" + tag + ">");
        }
    }
    // Added after the children, so listeners hear of a node when its descendants have been
    // announced.
    impl_->loaded.push_back({node, loader, embedded});
    return node;
}

// Parses a key's text into the field of out that the property uses: vec for position and scale,
// vec.x alone for rotation and opacity, and a field of their own for color, visible and frame.
// False means the text does not fit the property.
bool DocumentBuilder::parseKeyValue(TimelineProperty p, Node* node, const std::string& text,
                                    TimelineValue* out) {
    switch (p) {
        case TimelineProperty::Position:
            // Works because timelines are read after the tree is complete, so the node has its
            // parent by now.
            return SceneValues::parsePoint(text, parentSizeOf(node->getParent()), &out->vec);
        case TimelineProperty::Scale: {
            float s;
            // One number scales both axes, so "2" becomes (2, 2); other text has to parse as a
            // pair.
            if (SceneValues::parseFloat(text, &s)) {
                out->vec = Vec2(s, s);
                return true;
            }
            return SceneValues::parseVec2(text, &out->vec);
        }
        case TimelineProperty::Rotation: return SceneValues::parseFloat(text, &out->vec.x);
        case TimelineProperty::Opacity:
            return SceneValues::parseFloat(text, &out->vec.x) && out->vec.x >= 0 && out->vec.x <= 255;
        case TimelineProperty::Color: return SceneValues::parseColor(text, &out->color);
        case TimelineProperty::Visible: return SceneValues::parseBool(text, &out->visible);
        case TimelineProperty::Frame: {
            SpriteFrame* f = SceneValues::findPicture(text);
            if (!f) return false;
            out->frame = static_cast<Ref*>(f);
            return true;
        }
    }
    return false;
}

// Reads the keys of one property of one node into tl. The length of tl must be set beforehand,
// since key times are checked against it.
bool DocumentBuilder::readTrack(const pugi::xml_node& el, Timeline* tl) {
    std::string id = el.attribute("node").value();
    std::string prop = el.attribute("property").value();
    if (id.empty()) return fail(el, "track without a node");
    // Looks only at ids of this document; nodes inside an embedded file are not in the map.
    auto it = impl_->ids.find(id);
    if (it == impl_->ids.end()) return fail(el, "track names unknown node '" + id + "'");
    TimelineTrack track;
    if (!SceneValues::parseTimelineProperty(prop, &track.property))
        return fail(el, "unknown timeline property '" + prop + "'");
    Node* node = it->second;
    if (track.property == TimelineProperty::Frame && !dynamic_cast<Sprite*>(node))
        return fail(el, "frame track on '" + id + "', which is not a sprite");
    track.node = node;
    // The root is the exception because build() makes the animation manager, which receives these
    // tracks, the root's user object. A track retaining the root would close a circle of
    // references.
    if (node != reader_->getDocumentRoot()) track.retainedNode = node;
    for (auto k : el.children("key")) {
        TimelineKey key;
        // Both ends are allowed: with a length of 2, keys at 0 and 2 pass and one at 2.5 fails.
        if (!SceneValues::parseFloat(k.attribute("t").value(), &key.time) || key.time < 0 ||
            key.time > tl->length)
            return fail(k, "key time '" + std::string(k.attribute("t").value()) + "' is not in [0, " +
                               std::to_string(tl->length) + "]");
        std::string v = k.attribute("value").value();
        if (!parseKeyValue(track.property, node, v, &key.value))
            return fail(k, "bad " + prop + " value '" + v + "'");
        std::string easing = k.attribute("easing").as_string("linear");
        if (!SceneValues::parseEasing(easing, &key.easing)) return fail(k, "unknown easing '" + easing + "'");
        track.keys.push_back(key);
    }
    if (track.keys.empty()) return fail(el, "track of '" + id + "' has no keys");
    // Keys may stand in any order in the file. The stable sort keeps keys of equal time in
    // document order.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
    tl->tracks.push_back(std::move(track));
    return true;
}

// Asks the target object for the handler. A null owner fails the cast like an object that is no
// resolver, and both end in the log line; the callback then stays in the timeline with an empty
// handler.
void DocumentBuilder::resolveCallback(TimelineCallback* cb, Node* root) {
    Ref* target = cb->target == "owner" ? reader_->getOwner() : static_cast<Ref*>(root);
    if (auto* r = dynamic_cast<SelectorResolver*>(target)) cb->handler = r->onResolveCallFunc(target, cb->selector);
    if (!cb->handler) {
        log("SceneReader: %s: callback '%s' (target %s) not resolved", impl_->file.c_str(),
            cb->selector.c_str(), cb->target.c_str());
    }
}

// Reads all timelines into a local list and gives them to the manager after every check has
// passed, so a failure adds none of them.
bool DocumentBuilder::readTimelines(const pugi::xml_node& el, Node* root, AnimationManager* am) {
    std::vector<Timeline> timelines;
    std::set<std::string> names;
    for (auto t : el.children()) {
        if (t.type() != pugi::node_element) continue;
        if (std::string(t.name()) != "timeline") {
            impl_->current = t;
            reader_->reportWarning("unknown element <" + std::string(t.name()) + "> in <timelines>");
            continue;
        }
        Timeline tl;
        tl.name = t.attribute("name").value();
        if (tl.name.empty()) return fail(t, "timeline without a name");
        if (!names.insert(tl.name).second) return fail(t, "duplicate timeline '" + tl.name + "'");
        // Must come before the children are read, because the times of keys, callbacks and sounds
        // are checked against this length.
        if (!SceneValues::parseFloat(t.attribute("length").value(), &tl.length) || tl.length < 0)
            return fail(t, "timeline '" + tl.name + "' needs a length of 0 or more");
        tl.chainedName = t.attribute("chained").value();
        for (auto c : t.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string tag = c.name();
            float time = 0;
            // Callbacks and sounds carry a time of their own; in a track it belongs to the keys.
            bool timed = tag == "callback" || tag == "sound";
            if (timed && (!SceneValues::parseFloat(c.attribute("t").value(), &time) || time < 0 ||
                          time > tl.length))
                return fail(c, tag + " time '" + c.attribute("t").value() + "' is not inside the timeline");
            if (tag == "track") {
                if (!readTrack(c, &tl)) return false;
            } else if (tag == "callback") {
                TimelineCallback cb;
                cb.time = time;
                cb.selector = c.attribute("selector").value();
                cb.target = c.attribute("target").as_string("root");
                if (cb.selector.empty()) return fail(c, "callback without a selector");
                if (cb.target != "root" && cb.target != "owner")
                    return fail(c, "callback target must be root or owner, not '" + cb.target + "'");
                // The handler is looked up while reading, before bindMembers() runs, so a resolver
                // cannot count on its bound members yet.
                resolveCallback(&cb, root);
                tl.callbacks.push_back(std::move(cb));
            } else if (tag == "sound") {
                TimelineSound s;
                s.time = time;
                s.file = c.attribute("file").value();
                if (s.file.empty()) return fail(c, "sound without a file");
                // A missing sound file is a warning, and the sound is kept in the timeline.
                if (FileUtils::getInstance()->findFullPath(s.file).empty()) {
                    impl_->current = c;
                    reader_->reportWarning("sound file '" + s.file + "' not found");
                }
                tl.sounds.push_back(std::move(s));
            } else {
                impl_->current = c;
                reader_->reportWarning("unknown element <" + tag + "> in timeline '" + tl.name + "'");
            }
        }
        auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
        // Stable again, so callbacks at the same moment keep their order in the file.
        std::stable_sort(tl.callbacks.begin(), tl.callbacks.end(), byTime);
        std::stable_sort(tl.sounds.begin(), tl.sounds.end(), byTime);
        timelines.push_back(std::move(tl));
    }
    // Checked after the loop so that a timeline can chain to one that stands later in the file, or
    // to itself.
    for (const auto& tl : timelines)
        if (!tl.chainedName.empty() && !names.count(tl.chainedName))
            return fail(el, "timeline '" + tl.name + "' chains to unknown '" + tl.chainedName + "'");
    std::string autoplay = el.attribute("autoplay").value();
    if (!autoplay.empty() && !names.count(autoplay))
        return fail(el, "autoplay names unknown timeline '" + autoplay + "'");
    for (auto& tl : timelines) am->addTimeline(std::move(tl));
    // The id is looked up by name, so the timelines have to be added first.
    if (!autoplay.empty()) am->setAutoPlaySequenceId(am->getSequenceId(autoplay));
    return true;
}

}  // namespace

// --- SceneReader -------------------------------------------------------------------------

SceneReader::SceneReader(NodeLoaderLibrary* library, MemberAssigner* memberAssigner,
                         SelectorResolver* selectorResolver, NodeLoaderListener* listener)
    : library_(library ? library : NodeLoaderLibrary::newDefaultNodeLoaderLibrary()),
      memberAssigner_(memberAssigner),
      selectorResolver_(selectorResolver),
      listener_(listener) {}

SceneReader::~SceneReader() { delete impl_; }

static std::string withExtension(const std::string& name) {
    return SceneValues::hasSuffix(name, ".ccbi") ? name : name + ".ccbi";
}

// Finds, reads and builds a scene file; the .ccbi suffix may be left off. Failures here come
// before the document is open, so they write lastError_ directly: reportError() would add a file
// and line from impl_, which do not belong to this file.
Node* SceneReader::readNodeGraphFromFile(const std::string& name, Ref* owner) {
    std::string file = withExtension(name);
    std::string full = FileUtils::getInstance()->findFullPath(file);
    if (full.empty()) {
        lastError_ = file + ": scene file not found";
        logError("SceneReader: %s", lastError_.c_str());
        return nullptr;
    }
    std::string data;
    if (!FileUtils::getInstance()->getFileData(full, &data)) {
        lastError_ = file + ": cannot read the scene file";
        logError("SceneReader: %s", lastError_.c_str());
        return nullptr;
    }
    std::vector<std::string>* chain = impl_ ? impl_->openFiles : nullptr;
    // The chain holds full paths of files still being read. If A embeds B and B embeds A, the
    // second A is refused, while embedding B twice side by side is allowed, since B leaves the
    // chain when its read ends.
    if (chain && std::find(chain->begin(), chain->end(), full) != chain->end()) {
        lastError_ = file + ": the file embeds itself";
        logError("SceneReader: %s", lastError_.c_str());
        return nullptr;
    }
    return readDocument(data, file, full, owner);
}

// Builds from text in memory; fileName appears in messages and also serves as the key in the chain
// of open files, with no path lookup.
Node* SceneReader::readNodeGraphFromData(const std::string& xml, const std::string& fileName, Ref* owner) {
    return readDocument(xml, fileName, fileName, owner);
}

Node* SceneReader::readDocument(const std::string& xml, const std::string& fileName,
                                const std::string& key, Ref* owner) {
    std::vector<std::string>* chain = impl_ ? impl_->openFiles : nullptr;
    delete impl_;
    impl_ = new Impl();
    impl_->file = fileName;
    impl_->text = xml;
    impl_->openFiles = chain ? chain : &impl_->ownOpenFiles;
    impl_->openFiles->push_back(key);
    // owner_ must be set before build(), because loaders and timelines resolve owner targets
    // during the read.
    owner_ = owner;
    root_ = nullptr;
    lastError_.clear();
    animationManager_ = AnimationManager::create();
    Node* root = build();
    // Done before looking at the result, so the key leaves the chain on failure as well.
    impl_->openFiles->pop_back();
    if (!root) {
        log("SceneReader: %s: not loaded", fileName.c_str());
        return nullptr;
    }
    return root;
}

// Parses the text and runs the steps in the order they depend on: nodes, timelines, members,
// notifications, autoplay.
Node* SceneReader::build() {
    pugi::xml_document doc;
    // load_buffer() parses a copy, so impl_->text stays unchanged for counting lines.
    pugi::xml_parse_result parsed = doc.load_buffer(impl_->text.data(), impl_->text.size());
    if (!parsed) {
        lastError_ = impl_->file + ":" + std::to_string(impl_->lineOfOffset(parsed.offset)) +
                     ": malformed XML: " + parsed.description();
        logError("SceneReader: %s", lastError_.c_str());
        return nullptr;
    }
    pugi::xml_node scene = doc.child("scene");
    impl_->current = scene;
    if (!scene) {
        // Points the message at whatever element or node the document does start with.
        impl_->current = doc.first_child();
        reportError("the document is not a <scene>");
        return nullptr;
    }
    pugi::xml_attribute version = scene.attribute("version");
    // A scene without a version attribute is accepted.
    if (version && std::string(version.value()) != "1") {
        reportError("unsupported scene version '" + std::string(version.value()) + "'");
        return nullptr;
    }
    pugi::xml_node top = scene.child("node");
    if (!top) {
        reportError("the scene has no <node>");
        return nullptr;
    }
    DocumentBuilder builder(this, impl_);
    Node* root = builder.readNode(top, nullptr, &root_);
    // The flag is checked too, since a loader may report an error and still return a node.
    if (!root || impl_->failed) return nullptr;
    root_ = root;
    animationManager_->setRootNode(root);
    if (pugi::xml_node tls = scene.child("timelines")) {
        if (!builder.readTimelines(tls, root, animationManager_)) return nullptr;
    }
    root->setUserObject(animationManager_);
    // Members are bound before the listeners are told, so onNodeLoaded() can use them. Autoplay
    // starts last, when both are done.
    bindMembers();
    notifyLoaded();
    if (animationManager_->getAutoPlaySequenceId() >= 0)
        animationManager_->runAnimationsForSequenceIdTweenDuration(animationManager_->getAutoPlaySequenceId(), 0);
    return root;
}

// Offers each member to its target object first and then to the reader's own assigner. A null
// target, such as a missing owner, skips both. An unbound member is logged and does not fail the
// scene.
void SceneReader::bindMembers() {
    for (const auto& m : impl_->members) {
        Ref* target = m.target == "owner" ? owner_ : static_cast<Ref*>(root_);
        bool bound = false;
        if (auto* a = dynamic_cast<MemberAssigner*>(target)) bound = a->onAssignMember(target, m.name, m.node);
        if (!bound && memberAssigner_ && target) bound = memberAssigner_->onAssignMember(target, m.name, m.node);
        if (!bound)
            log("SceneReader: %s:%d: member '%s' (target %s) of a %s was not bound", impl_->file.c_str(), m.line,
                m.name.c_str(), m.target.c_str(), m.node->getClassName());
    }
}

// Tells a node that is itself a listener, or otherwise the reader's listener; one node never
// causes both calls.
void SceneReader::notifyLoaded() {
    for (const auto& l : impl_->loaded) {
        // The nested reader has already announced this node, with the loader that its own file
        // named.
        if (l.notifiedByOwnFile) continue;
        if (auto* listener = dynamic_cast<NodeLoaderListener*>(l.node)) listener->onNodeLoaded(l.node, l.loader);
        else if (listener_) listener_->onNodeLoaded(l.node, l.loader);
    }
}

// Resolves a menu selector for a loader. Any target other than "owner" means the root. The target
// object is asked first, then the reader's resolver; an empty handler is returned, with a log
// line, when neither knows the selector.
MenuHandler SceneReader::resolveMenuSelector(const std::string& target, const std::string& selector) {
    Ref* t = target == "owner" ? owner_ : static_cast<Ref*>(root_);
    MenuHandler h;
    if (auto* r = dynamic_cast<SelectorResolver*>(t)) h = r->onResolveMenuSelector(t, selector);
    if (!h && selectorResolver_ && t) h = selectorResolver_->onResolveMenuSelector(t, selector);
    if (!h)
        log("SceneReader: %s:%d: selector '%s' (target %s) not resolved", getCurrentFile().c_str(),
            getCurrentLine(), selector.c_str(), target.c_str());
    return h;
}

// Reads another scene file with a nested reader, leaving this one's cursor and ids alone. Library,
// assigners, listener and owner are passed on, so the inner file resolves owner targets like the
// outer one.
Node* SceneReader::readEmbeddedFile(const std::string& name) {
    SceneReader nested(library_, memberAssigner_, selectorResolver_, listener_);
    // This Impl exists to carry the chain: readNodeGraphFromFile() and readDocument() take it from
    // impl_, and without it a file embedding itself would recurse without end.
    nested.impl_ = new Impl();
    nested.impl_->openFiles = impl_ ? impl_->openFiles : &nested.impl_->ownOpenFiles;
    Node* node = nested.readNodeGraphFromFile(name, owner_);
    for (const auto& w : nested.getWarnings()) warnings_.push_back(w);
    if (!node) {
        // Puts the inner reason behind the outer position, as in a.ccbi:12: embedded file 'b' not
        // loaded: b.ccbi:3: unknown class 'X'.
        reportError("embedded file '" + name + "' not loaded: " + nested.getLastError());
    }
    return node;
}

// Null means the attribute is absent; one present but empty gives a pointer to an empty string.
// The pointer is good until the cursor moves to another element, so copy the text to keep it
// longer.
const std::string* SceneReader::getAttribute(const std::string& name) const {
    if (!impl_) return nullptr;
    auto it = impl_->attributes.find(name);
    return it == impl_->attributes.end() ? nullptr : &it->second;
}

// Asks for presence only: an empty value passes. On failure the error is already reported and out
// is untouched.
bool SceneReader::requireAttribute(const std::string& name, std::string* out) {
    const std::string* v = getAttribute(name);
    if (!v) {
        reportError("missing required attribute '" + name + "'");
        return false;
    }
    *out = *v;
    return true;
}

const std::string& SceneReader::getCurrentFile() const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string kNone;
    return impl_ ? impl_->file : kNone;
}

int SceneReader::getCurrentLine() const { return impl_ && impl_->current ? impl_->lineOf(impl_->current) : 0; }

// Logs every error and marks the document as failed, which makes build() return null even if the
// caller carries on. The mark stays until readDocument() creates the next Impl.
void SceneReader::reportError(const std::string& reason) {
    std::string where = getCurrentFile() + ":" + std::to_string(getCurrentLine());
    // Keep the first, innermost reason: it is the one that explains the failure.
    if (!impl_ || !impl_->failed) lastError_ = where + ": " + reason;
    if (impl_) impl_->failed = true;
    logError("SceneReader: %s: %s", where.c_str(), reason.c_str());
}

// Unlike reportError(), leaves the failed flag alone, so the scene still loads.
void SceneReader::reportWarning(const std::string& reason) {
    std::string line = getCurrentFile() + ":" + std::to_string(getCurrentLine()) + ": " + reason;
    warnings_.push_back(line);
    log("SceneReader: %s", line.c_str());
}

}  // namespace engine

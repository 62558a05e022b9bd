#pragma once
// The one way the game's loaders read a scene file: a fresh loader library with the
// engine's loaders plus the given custom ones, a fresh reader with no owner, and a check
// that the root really is of the expected class.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

class SceneFileLoader {
public:
    using LoaderEntry = std::pair<const char*, engine::NodeLoader*>;

    // The root of the file as a T (autoreleased), or nullptr with a log line.
    template <typename T>
    static T* read(const std::string& file, std::initializer_list<LoaderEntry> loaders) {
        engine::Node* root = readRoot(file, loaders);
        if (!root) return nullptr;
        T* typed = dynamic_cast<T*>(root);
        if (!typed) {
            engine::logError("scene file %s: root is a %s, not the expected class", file.c_str(),
                             root->getClassName());
        }
        return typed;
    }

    // A dialog's file read the same way; none when the dialog lacks a button it needs.
    template <typename T>
    static T* readDialog(const std::string& file, const char* className, engine::NodeLoader* loader) {
        T* dialog = read<T>(file, {{className, loader}});
        if (dialog && !dialog->isComplete()) {
            // Shown without its buttons it would swallow every touch and never close.
            engine::logError("%s: its scene file lacks a menu or button, the dialog is not shown", className);
            return nullptr;
        }
        return dialog;
    }

private:
    static engine::Node* readRoot(const std::string& file, std::initializer_list<LoaderEntry> loaders);
};

#pragma once
// Gives code classes to the clips the art places: a typed clip takes the
// place of the art child of the same name, with its symbol, its children,
// its position and its place among its siblings.
#include <memory>
#include <string>
#include <utility>

#include "platform/ArtLibrary.h"
#include "platform/Clip.h"

namespace artbinding {

// The symbol of that name in the shared art library; throws naming it.
const platform::Symbol& symbol(const std::string& name);

// Builds into clip the children its symbol's frames place, as the library
// does for the clips it makes.
void buildChildren(platform::Clip& clip);

// Puts replacement where old stands among parent's children; old is dropped.
void replaceChild(platform::Clip& parent, platform::Clip* old, std::unique_ptr<platform::Clip> replacement);

// Moves old's children, position, opacity and visibility to replacement.
void takeOver(platform::Clip& old, platform::Clip& replacement);

// Replaces the art child `name` of parent with T(name, symbol, args...).
// A child the code expects and the art lacks is an error naming both.
template <class T, class... Args>
T* bind(platform::Clip& parent, const std::string& name, Args&&... args) {
    platform::Clip* old = parent.child(name);
    auto typed = std::make_unique<T>(name, old->symbol(), std::forward<Args>(args)...);
    T* raw = typed.get();
    takeOver(*old, *raw);
    replaceChild(parent, old, std::move(typed));
    return raw;
}

// A typed clip of a symbol, with the children its frames place.
template <class T, class... Args>
std::unique_ptr<T> make(const std::string& symbolName, const std::string& instanceName, Args&&... args) {
    auto typed = std::make_unique<T>(instanceName, &symbol(symbolName), std::forward<Args>(args)...);
    buildChildren(*typed);
    return typed;
}

}  // namespace artbinding

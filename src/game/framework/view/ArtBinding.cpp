/*
 * Swaps clips made by the art for typed ones without disturbing the picture. bind first runs
 * takeOver, while the old clip is still alive, and then replaceChild, which destroys it; make uses
 * buildChildren instead, as there is no old clip to take from.
 */
#include "framework/view/ArtBinding.h"

#include <stdexcept>
#include <vector>

namespace artbinding {

const platform::Symbol& symbol(const std::string& name) { return platform::ArtLibrary::shared().symbol(name); }

void buildChildren(platform::Clip& clip) {
    // A clip without a symbol has nothing to build.
    if (!clip.symbol()) return;
    // A temporary clip from the library is emptied front to back, which keeps the stacking order.
    auto built = platform::ArtLibrary::shared().instantiate(clip.symbol()->name, clip.name());
    while (!built->children().empty()) clip.addChild(built->removeChild(built->children().front().get()));
}

void takeOver(platform::Clip& old, platform::Clip& replacement) {
    while (!old.children().empty()) replacement.addChild(old.removeChild(old.children().front().get()));
    replacement.placeFromTimeline(old.x(), old.y(), old.scale());
    replacement.setAlpha(old.alpha());
    replacement.setVisible(old.visible());
    replacement.setTapEnabled(old.tapEnabled());
    replacement.markTimelineChild();
}

void replaceChild(platform::Clip& parent, platform::Clip* old, std::unique_ptr<platform::Clip> replacement) {
    // The siblings above old go back on top in their order, so the
    // replacement lies where old lay.
    std::vector<platform::Clip*> above;
    bool found = false;
    for (const auto& c : parent.children()) {
        if (found) above.push_back(c.get());
        if (c.get() == old) found = true;
    }
    // Thrown before anything is moved, so parent is unchanged.
    if (!found) throw std::logic_error("clip '" + old->name() + "' is no child of '" + parent.path() + "'");
    parent.removeChild(old);
    parent.addChild(std::move(replacement));
    // With A, old, B, C the list is now A, B, C, new; raising B and then C gives A, new, B, C.
    for (platform::Clip* c : above) parent.bringToTop(c);
}

}  // namespace artbinding

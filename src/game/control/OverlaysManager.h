#pragma once
// Keeps the game page's overlays and which one, if any, is current. At most
// one is current; a tap on it, or the opening of another, puts it away.
#include <optional>
#include <string>
#include <vector>

class BaseOverlay;

class OverlaysManager {
public:
    inline static const std::string ERROR_OVERLAY_NOT_REGISTERED =
        "trying to go to an overlay id that's not registered!";

    OverlaysManager() = default;
    ~OverlaysManager();
    OverlaysManager(const OverlaysManager&) = delete;
    OverlaysManager& operator=(const OverlaysManager&) = delete;

    // Hears the overlay's close request and appends it to the list.
    void addOverlay(BaseOverlay* newOverlay);
    // The current overlay starts to fade out; then the first overlay with
    // the id becomes current and fades in. An unknown id raises the error
    // after the fade-out began, leaving the old overlay current.
    void onShouldOpenOverlay(const std::string& newOverlayId);
    // Puts the current overlay away; nothing when none is current.
    void onShouldCloseOverlay();
    // Raises the error for an unknown id.
    bool isCurrentOverlayThis(const std::string& overlayToCheckId) const;

    BaseOverlay* currentOverlay() const;

private:
    std::size_t indexOf(const std::string& overlayId) const;

    std::vector<BaseOverlay*> _allOverlays;
    std::optional<std::size_t> _currentOverlayIndex;
};

// Which SDL renderer the window asks for, by video driver and what the
// environment says.
#include <gtest/gtest.h>

#include <string>

#include "frontend/WindowRenderer.h"

using frontend::planRenderer;

namespace {

struct PlanCase {
    const char* video;
    const char* renderDriver;  // SDL_RENDER_DRIVER; nullptr: not set
    const char* acceleration;  // SDL_FRAMEBUFFER_ACCELERATION; nullptr: not set
    bool software, framebufferGl;
};

TEST(WindowRenderer, TheSoftwareRendererWithoutGlWhereTheDriverShowsTheWindowsPixels) {
    const PlanCase cases[] = {
        // The game's own choice.
        {"x11", nullptr, nullptr, true, false},
        {"windows", nullptr, nullptr, true, false},
        {"wayland", nullptr, nullptr, false, false},
        {"cocoa", nullptr, nullptr, false, false},
        {"android", nullptr, nullptr, false, false},
        // What the environment asks for wins.
        {"x11", "opengl", nullptr, false, false},
        {"x11", "", nullptr, true, false},
        {"wayland", "software", nullptr, true, false},
        {"x11", "software", "1", true, true},
        {"x11", nullptr, "true", true, true},
        {"x11", nullptr, "0", true, false},
        {"x11", nullptr, "false", true, false},
    };
    for (const PlanCase& c : cases) {
        const auto plan = planRenderer(c.video, c.renderDriver, c.acceleration);
        const std::string what = std::string(c.video) + " render=" + (c.renderDriver ? c.renderDriver : "-") +
                                 " fb=" + (c.acceleration ? c.acceleration : "-");
        EXPECT_EQ(plan.software, c.software) << what;
        EXPECT_EQ(plan.framebufferGl, c.framebufferGl) << what;
    }
}

}  // namespace

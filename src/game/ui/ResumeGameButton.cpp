/*
 * Stops the button's input and dims it to half opacity together.
 */
#include "ui/ResumeGameButton.h"

#include "platform/Debug.h"

void ResumeGameButton::disableButton() {
    platform::debugLine("disabliiing");
    disable();
    setAlpha(DISABLED_ALPHA);
}

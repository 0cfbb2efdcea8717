// playdriver SCRIPT: runs a play script headless and prints what happened.
// Exit 0 when every step passed, 1 at a failed step, 2 when the script
// cannot be run.
#include <iostream>

#include "playdriver/Driver.h"
#include "playdriver/GameSteps.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: playdriver SCRIPT\n";
        return 2;
    }
    playdriver::Driver driver(std::cout);
    playdriver::registerGameSteps(driver);
    return driver.runFile(argv[1]);
}

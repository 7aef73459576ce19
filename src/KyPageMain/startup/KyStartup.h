#pragma once

// Process start-up: command line, folders, settings, logging, crash reports, scale, the
// application object, the controller, the device browser and the main window.
namespace KyStartup {
int run(int argc, char *argv[]);
}

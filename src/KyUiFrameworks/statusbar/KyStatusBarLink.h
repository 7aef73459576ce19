#pragma once

class KyController;

// The status-bar buttons follow the controller's state signals; start-up makes the link once.
namespace KyStatusBarLink {
void follow(KyController *controller);
}

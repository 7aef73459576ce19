// Compiled as part of the tools layer, which sits below the widgets: this include must fail.
#include "dialogs/KyPageBlockDialog.h"

#pragma once

class QAbstractScrollArea;

// A list or a form that follows the finger and the mouse alike: a touch or a left-button drag
// scrolls it and a flick keeps it moving, while a tap still reaches the control under it and a
// drag that starts on a slider moves the slider. The wheel scrolls it as before.
namespace KyKinetic {

void enable(QAbstractScrollArea *area);

} // namespace KyKinetic

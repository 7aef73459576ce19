#pragma once

class QAbstractScrollArea;

// The lists of the video and directing panels: scrolled by dragging, with a 4 px bar.
namespace KyThinScroll {
void apply(QAbstractScrollArea *area);
}

#pragma once

#include <QString>

class KyMaskWidget;
class QWidget;

// A course dialog shown on a full-window mask of the host's main widget. The mask holds the
// dialog in its centred grid and is named by its "user" property.
namespace KyCourseMask {

// A hidden mask over mainWidget holding content (which needs no parent of its own).
KyMaskWidget *create(QWidget *mainWidget, QWidget *content, const QString &user);
// Covers the main widget again (it may have been resized), shows the mask and its content, raises it.
void show(KyMaskWidget *mask);

} // namespace KyCourseMask

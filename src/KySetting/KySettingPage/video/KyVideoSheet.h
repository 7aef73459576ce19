#pragma once

#include <QList>
#include <QString>

class QTableWidget;
class QWidget;

// What the video panels' tables share: the header strip that replaces the built-in one,
// the table's own set-up and the blue text buttons of a row.
namespace KyVideoSheet {

struct Column
{
    const char *objectName;
    QString text;
    int width; // 0: takes the rest
};
// Laid over a table's columns: a title's blue bar starts where its column does and the 1 px
// separator after it falls on the column's grid line, so a title takes its column less one
// pixel; the title's text starts 16 px into its column (bar and padding).
constexpr int TitleTextOffset = 16;
constexpr int titleWidth(int columnWidth)
{
    return columnWidth - 1;
}
// A 70 px strip with one title per column, each behind a blue bar, thin separators between.
QWidget *header(const char *objectName, const QList<Column> &columns);
// No editing, selection, focus or built-in headers; 70 px rows, pixel scrolling by dragging.
void prepareTable(QTableWidget *table, int columns);
QString rowButton();
QString statusLabel(bool added);

} // namespace KyVideoSheet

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
// Laid over a table's columns: the strip's 16 px before and after a title and the 1 px separator
// take 33 px of a column, so the separator falls on the column's grid line, and the title's text
// starts 32 px into its column (spacing, bar and padding).
constexpr int TitleTextOffset = 32;
constexpr int titleWidth(int columnWidth)
{
    return columnWidth - 33;
}
// A 70 px strip with one title per column, each behind a blue bar, thin separators between.
QWidget *header(const char *objectName, const QList<Column> &columns);
// No editing, selection, focus or built-in headers; 70 px rows, pixel scrolling by dragging.
void prepareTable(QTableWidget *table, int columns);
QString rowButton();
QString statusLabel(bool added);

} // namespace KyVideoSheet

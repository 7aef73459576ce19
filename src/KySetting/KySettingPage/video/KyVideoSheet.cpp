/*
 * Supplies the look shared by the panels' tables. header builds a separate title strip to stand
 * above a table, and prepareTable hides that table's own headers, so the two must be given
 * matching column widths. The last two functions return style sheet text for the caller to set on
 * its widgets.
 */
#include "video/KyVideoSheet.h"

#include "theme/KyTheme.h"
#include "video/KyThinScroll.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace KyVideoSheet {

QWidget *header(const char *objectName, const QList<Column> &columns)
{
    auto *strip = new QWidget;
    strip->setObjectName(QLatin1String(objectName));
    strip->setFixedHeight(70);
    // The object name becomes the selector in each rule, which keeps the style to this strip and
    // its labels.
    strip->setStyleSheet(
        Theme::sheet(u"#%1{background:@Field;border:none;border-bottom:1px solid @RowLine;}"
                     "#%1 QLabel{font-size:20px;color:@Text;border:none;border-left:4px solid @SectionMark;"
                     "padding-left:12px;background:transparent;}"
                     "#%1 QLabel[separator=\"true\"]{background:@RowLine;border:none;padding:0px;}")
            .arg(QLatin1String(objectName)));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            auto *separator = new QLabel;
            // The style sheet picks separators out by this property; without it they would get the
            // blue bar and padding of a title.
            separator->setProperty("separator", true);
            separator->setFixedSize(1, 40);
            row->addWidget(separator);
        }
        auto *title = new QLabel(columns[i].text);
        title->setObjectName(QLatin1String(columns[i].objectName));
        // A title keeps its design width and grows where a language's text is longer.
        if (columns[i].width > 0) {
            // With titleWidth, a 200 px column gets a 199 px title, and the 1 px separator brings
            // the next title to 200, in line with the table.
            title->setMinimumWidth(columns[i].width);
            title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        }
        row->addWidget(title, columns[i].width > 0 ? 0 : 1);
    }
    // Takes up the spare width when no column has width 0, so the titles stay packed to the left.
    row->addStretch();
    return strip;
}

void prepareTable(QTableWidget *table, int columns)
{
    table->setColumnCount(columns);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Rows get the same 70 px height as the header strip.
    table->verticalHeader()->setDefaultSectionSize(70);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setFrameShape(QFrame::NoFrame);
    table->setStyleSheet(Theme::sheet(u"QTableWidget{background:@Field;gridline-color:@RowLine;color:@Text;"
                                      "font-size:20px;border:none;}"));
    KyThinScroll::apply(table);
}

QString rowButton()
{
    return Theme::sheet(u"QPushButton{color:@Link;outline:none;background:@Field;border:none;font-size:20px;}"
                        "QPushButton:pressed{color:@LinkPressed;}"
                        "QPushButton:disabled{color: @TextDim;}");
}

// Entries already added are dimmed; the others keep the normal text colour.
QString statusLabel(bool added)
{
    return added ? Theme::sheet(u"QLabel{color:@TextDim;}") : Theme::sheet(u"QLabel{color:@Text;}");
}

} // namespace KyVideoSheet

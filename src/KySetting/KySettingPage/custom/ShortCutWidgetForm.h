#pragma once

#include <QCoreApplication>
#include <array>

class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct ShortCutWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(ShortCutWidget)
public:
    // One row of the table: what it stores and the widgets that edit it.
    struct Line
    {
        QWidget *container = nullptr;
        QLabel *label = nullptr;
        QKeySequenceEdit *edit = nullptr;
        QPushButton *modify = nullptr;
        QPushButton *clear = nullptr;
    };
    struct RowEntry
    {
        const char *text;
        const char *key;
        const char *defaultSequence;
        const char *container;
        const char *label;
        const char *edit;
        const char *modify;
        const char *clear;
    };
    static constexpr int rowCount = 7;
    static const std::array<RowEntry, rowCount> &entries();

    QLabel *label_6 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *connectBtn = nullptr;
    std::array<Line, rowCount> rows;

    void setupUi(QWidget *page);
};

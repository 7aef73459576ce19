#pragma once

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QSpinBox;

// The page-navigation strip that the dial page carries, hidden; it has no behaviour of its own.
class KyPageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageWidget(QWidget *parent = nullptr);

private:
    QSpinBox *m_spinBox = nullptr;
    QButtonGroup *m_group = nullptr;
    int m_currentPage = 1;
    int m_pageCount = 1;
};

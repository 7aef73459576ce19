#pragma once

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QStackedWidget;

// The advanced "Other" form: a small tab host of its own (AI analysis, file upload, smart pen).
class KyOtherSetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyOtherSetting(QWidget *parent = nullptr);

    // Run each time the settings page's Other tab is clicked.
    void initData();

    QPushButton *pbAI = nullptr;
    QPushButton *pbFile = nullptr;
    QPushButton *pbSmartPen = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page(int index) const;

private:
    void refreshAI();
    QButtonGroup *m_group = nullptr;
};

#pragma once

#include "KyBaseStyleWidget.h"

#include <QPointer>
#include <QTimer>

class KyImageButton;
class KyRadioButton;
class KyTextButton;
class QButtonGroup;
class QLabel;
class QWidget;

struct KyCourseEndDialogForm
{
    QWidget *widgetInner = nullptr;
    KyImageButton *closeButton = nullptr;
    QLabel *questionLabel = nullptr;
    KyRadioButton *radio15 = nullptr;
    KyRadioButton *radio30 = nullptr;
    KyRadioButton *radio60 = nullptr;
    QLabel *remindLabel = nullptr;
    KyTextButton *continueButton = nullptr;
    KyTextButton *endButton = nullptr;
    void setupUi(QDialog *dialog);
};

// The question at the planned end of a lesson: go on for 15, 30 or 60 minutes, or end. Left
// alone it ends the lesson by itself after its countdown. Accepted means end.
class KyCourseEndDialog : public KyBaseStyleWidget
{
    Q_OBJECT
public:
    static constexpr int CountdownS = 900;

    explicit KyCourseEndDialog(QWidget *parent = nullptr);

    // The chosen extension: 15, 30 or 60.
    int minutes() const;
    int countdown() const { return m_countdown; }
    QButtonGroup *group() const { return m_group; }
    const KyCourseEndDialogForm &form() const { return ui; }

private Q_SLOTS:
    void onButtonToggled(int id, bool checked);
    void slotEndTimeout();

private:
    KyCourseEndDialogForm ui;
    QButtonGroup *m_group = nullptr;
    QPointer<KyTextButton> m_endButton;
    int m_countdown = CountdownS;
    QTimer m_timer;
};

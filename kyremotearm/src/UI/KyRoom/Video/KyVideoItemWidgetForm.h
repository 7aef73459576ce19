#pragma once

#include <QCoreApplication>

class KyImageButton;
class KyImageLabel;
class QLabel;
class QStackedWidget;
class QWidget;

// The parts of one video tile: a container that the video area sizes, the no-picture page with
// the participant's name, the no-signal cover and the full-screen toggle in the corner.
struct KyVideoItemWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(KyVideoItemWidget)

public:
    QWidget *container = nullptr;
    QStackedWidget *pageStack = nullptr;
    QWidget *noPicturePage = nullptr;
    KyImageLabel *noPictureIcon = nullptr;
    QLabel *noPictureLabel = nullptr;
    QWidget *userInfoBar = nullptr;
    QWidget *nameBar = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *noSignalLabel = nullptr;
    QWidget *buttonBar = nullptr;
    KyImageButton *fullScreenButton = nullptr;

    void setupUi(QWidget *tile);
};

/*
 * Creates the widgets of one tile, stacks them in a container and hands them out through the
 * struct's pointers. The container sits centred in the tile with a size of its own, which
 * KyVideoItemWidget::setContentSize fixes.
 */
#include "Video/KyVideoItemWidgetForm.h"

#include "KyBaseStyleWidget.h"
#include "KyRemoteButtons.h"
#include "Video/KyRoomVideoStyle.h"
#include "theme/KyLayout.h"
#include "theme/KySheets.h"
#include "theme/KyTheme.h"

#include <QStackedWidget>

void KyVideoItemWidgetForm::setupUi(QWidget *tile)
{
    using namespace Layout;
    // Sheets wait until the tile's tree stands; see KySheets.
    KySheets sheets;

    noPictureIcon = new KyImageLabel(KyRoomVideoStyle::NoPictureImage, true);
    noPictureIcon->setObjectName(QStringLiteral("noPictureIcon"));
    label(noPictureLabel, "noPictureLabel", Theme::None, tr("no picture"));
    sheets.set(noPictureLabel, Theme::sheet(u"font-size: 18px;color: @Text;"));
    label(nameLabel, "nameLabel", Theme::None, QString(), Qt::AlignVCenter);
    sheets.set(nameLabel, Theme::sheet(u"font-size: 20px;color: @Text;font-weight: 500;padding:0px"));

    make(userInfoBar, "widgetUserInfo");
    userInfoBar->setFixedHeight(40);
    sheets.set(userInfoBar, KyRoomVideoStyle::userInfoBar());
    QWidget *centre = nullptr;
    widget(centre, "noPictureCentre", Theme::None,
        Column{Spacing{20}, Stretch{}, Aligned{noPictureIcon, Qt::AlignHCenter},
            Aligned{noPictureLabel, Qt::AlignHCenter}, Stretch{}});
    widget(nameBar, "nameBar", Theme::None, Row{Margins{20, 8, 20, 8}, Spacing{14}, nameLabel});
    // The centre, the shaded bar and the name share one cell, so the bar and name lie over the
    // bottom edge and take no height from the icon and its text.
    widget(noPicturePage, "WidgetNoPicture", Theme::None,
        Grid{Margins{0}, Cell{0, 0, centre}, Cell{0, 0, userInfoBar, 1, 1, Qt::AlignBottom},
            Cell{0, 0, nameBar, 1, 1, Qt::AlignBottom}});
    sheets.set(noPicturePage, Theme::sheet(u"QWidget#WidgetNoPicture{background: @VideoNoPicture;}"));

    pageStack = new QStackedWidget;
    pageStack->setObjectName(QStringLiteral("pageStack"));
    // This page must stay at index 0, the index that KyVideoItemWidget::setData selects. The stack
    // starts hidden, which leaves the tile open to the picture below.
    pageStack->addWidget(noPicturePage);
    pageStack->hide();

    // Not hidden here: a new tile shows this cover until setHasVideo(true) is called.
    label(noSignalLabel, "noSignalLabel", Theme::None, tr("no video signal"), Qt::AlignCenter);
    sheets.set(noSignalLabel,
        Theme::sheet(
            u"background: @VideoWaiting;border: 1px solid @VideoNoSignalBorder;font-size: 16px;color: @Text;"));

    fullScreenButton = new KyImageButton(KyRoomVideoStyle::FullScreenImage);
    fullScreenButton->setObjectName(QStringLiteral("fullScreenButton"));
    // Without this the button would never emit toggled, the signal the tile listens to.
    fullScreenButton->setCheckable(true);
    widget(buttonBar, "buttonBar", Theme::None, Row{Margins{20}, Stretch{}, fullScreenButton});
    buttonBar->setAttribute(Qt::WA_TranslucentBackground);

    // Three layers in one cell: the no-picture page, the no-signal cover, the toggle on top.
    widget(container, "container", Theme::None,
        Grid{Margins{0}, Cell{0, 0, pageStack}, Cell{0, 0, noSignalLabel},
            Cell{0, 0, buttonBar, 1, 1, Qt::AlignBottom}});
    Grid{Margins{0}, Cell{0, 0, container, 1, 1, Qt::AlignCenter}}.attachTo(tile);
    // Comes last, after attachTo has joined the parts to the tile; a sheet handed over later would
    // miss this pass.
    sheets.apply();
}

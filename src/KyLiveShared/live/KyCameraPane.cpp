#include "live/KyCameraPane.h"

#include "controls/KyComboBox.h"
#include "controls/KyMaskScrollArea.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "live/KyCamCtrlPopup.h"
#include "live/KyCameraPaneForm.h"
#include "live/KyLiveMaskLayer.h"
#include "live/KyRockBar.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScroller>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>

using namespace KyCoreIPCDef;

KyCameraPane::KyCameraPane(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyCameraPaneForm>())
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
}

KyCameraPane::~KyCameraPane() = default;

void KyCameraPane::init()
{
    if (!m_mask) {
        m_mask = new KyLiveMaskLayer(ui->widget_3);
        m_mask->installEventFilter(this);
        m_mask->hide();
    }
    if (ui->comboBoxPosition->view())
        ui->comboBoxPosition->view()->setFont(ui->comboBoxPosition->font());
    ui->btnBrightness->hide();
    ui->verticalSlider->installEventFilter(this);
    connectForm();
    if (!m_popup) {
        m_popup = new KyCamCtrlPopup;
        connect(m_popup, &KyCamCtrlPopup::idClicked, this,
            [this](int id) { Q_EMIT sigCameraSourceSceneModelChanged(currentSourceType(), sceneModeOfId(id)); });
        connect(m_popup, &KyCamCtrlPopup::sigCameraCtrl, this,
            [this](int key) { Q_EMIT sigCameraMenuCtrlChanged(currentSourceType(), key); });
        connect(m_popup, &KyCamCtrlPopup::sigGoBack, this, [this] { ui->stackedWidget_3->setCurrentIndex(0); });
        ui->stackedWidget_3->addWidget(m_popup);
    }
}

void KyCameraPane::connectForm()
{
    const auto sources = ui->sourceButtons();
    for (int i = 0; i < sources.size(); ++i) {
        const auto type = SourceType(i);
        connect(sources[i], &QPushButton::clicked, this, [this, type] {
            Q_EMIT sigCurrentSourceTypeChanged(type);
            updateControlMode(type);
        });
        connect(
            sources[i], &QPushButton::released, this, [this, type] { Q_EMIT sigNotifyCurrentSourceTypeChanged(type); });
    }
    for (QPushButton *b : ui->presetButtons()) {
        connect(b, &QPushButton::clicked, this, &KyCameraPane::slotPositionIndexBtnClicked);
        connect(b, &QPushButton::released, this, &KyCameraPane::emitCameraControl);
    }
    connect(ui->comboBoxPosition, &QComboBox::currentTextChanged, this, &KyCameraPane::emitCameraControl);
    connect(ui->btnSavePosition, &QPushButton::clicked, this, [this] {
        Q_EMIT sigSavePosition(currentSourceType(), ui->comboBoxPosition->currentIndex());
        setNotSave(checkedPreset(), false);
        emitCameraControl();
    });
    connect(ui->verticalSlider, &QSlider::valueChanged, this, [this](int value) {
        Q_EMIT sigSensitiveChanged(value);
        emitCameraControl();
    });
    connect(ui->widgetCtrlPane, &KyRockBar::sigAngleChanged, this, [this](bool start, int angle, int speed) {
        Q_EMIT sigSourceMove(start, currentSourceType(), angle, speed);
        setNotSave(checkedPreset(), true);
        emitCameraControl();
    });
    connect(ui->btnZoomIn, &QPushButton::pressed, this, [this] {
        Q_EMIT sigSourceZoom(true, currentSourceType(), true);
        setNotSave(checkedPreset(), true);
    });
    connect(ui->btnZoomIn, &QPushButton::released, this,
        [this] { Q_EMIT sigSourceZoom(false, currentSourceType(), true); });
    connect(ui->btnZoomOut, &QPushButton::pressed, this, [this] {
        Q_EMIT sigSourceZoom(true, currentSourceType(), false);
        setNotSave(checkedPreset(), true);
    });
    connect(ui->btnZoomOut, &QPushButton::released, this,
        [this] { Q_EMIT sigSourceZoom(false, currentSourceType(), false); });
    connect(ui->pbSetting, &QPushButton::clicked, this, [this] {
        ui->stackedWidget_3->setCurrentIndex(2);
        m_popup->setBackVisible(true);
        m_popup->setSourceType(currentSourceType());
    });
    connect(ui->btnBrightness, &QPushButton::clicked, this, [this] {
        QWidget *b = ui->btnBrightness;
        Q_EMIT sigShowBrightNessSlider(QRect(b->mapToGlobal(QPoint(0, 0)), b->mapToGlobal(b->rect().bottomRight())));
    });
}

int KyCameraPane::sceneModeOfId(int id)
{
    switch (id) {
    case 2:
        return 15;
    case 3:
        return 16;
    case 4:
        return 14;
    default:
        return 0;
    }
}

int KyCameraPane::currentPage() const
{
    return ui->stackedWidget_3->currentIndex();
}

KyCameraPane::SourceType KyCameraPane::currentSourceType() const
{
    const auto sources = ui->sourceButtons();
    for (int i = 0; i < sources.size(); ++i)
        if (sources[i]->isChecked())
            return SourceType(i);
    return Src_None;
}

QPushButton *KyCameraPane::sourceButton(SourceType type) const
{
    return type >= 0 && type <= 5 ? ui->sourceButtons().at(type) : nullptr;
}

QPushButton *KyCameraPane::checkedPreset() const
{
    for (QPushButton *b : ui->presetButtons())
        if (b->isChecked())
            return b;
    return ui->btnSavePosition_1;
}

void KyCameraPane::setNotSave(QPushButton *button, bool value)
{
    if (!button)
        return;
    const QVariant current = button->property("notSave");
    if (current.isValid() && current.toBool() == value)
        return;
    button->setStyleSheet(KyCameraPaneForm::presetStyle(button->isChecked(), value));
    button->setProperty("notSave", value);
}

void KyCameraPane::emitCameraControl()
{
    QPushButton *preset = checkedPreset();
    Q_EMIT sigSendCameraControl(
        ui->comboBoxPosition->currentIndex(), preset->text().toInt() - 1, preset->property("notSave").toBool());
}

void KyCameraPane::slotPositionIndexBtnClicked()
{
    setNotSave(qobject_cast<QPushButton *>(sender()), false);
    const auto presets = ui->presetButtons();
    int index = 0;
    for (int i = 0; i < presets.size(); ++i)
        if (presets[i]->isChecked()) {
            index = i;
            break;
        }
    Q_EMIT sigApplyPosition(currentSourceType(), index);
}

void KyCameraPane::slotSavePositionBtnClicked()
{
    Q_EMIT sigSavePosition(currentSourceType(), ui->comboBoxPosition->currentIndex());
    setNotSave(checkedPreset(), false);
}

void KyCameraPane::setAutoType(const AutoType &mode, const QList<SourceType> &sources)
{
    m_autoSources = sources;
    m_autoType = mode;
    updateControlMode(currentSourceType());
}

void KyCameraPane::updateControlMode(SourceType type)
{
    const DeviceType device = KyController::instance()->deviceType();
    const bool listed = m_autoSources.contains(type);
    if (device != Device_Tolmera && device != Device_Dabrune) {
        if (!m_mask)
            return;
        switch (m_autoType) {
        case Auto_Manual:
        case Auto_Loop:
            m_mask->hide();
            break;
        case Auto_Semi:
        case Auto_All:
            if (listed) {
                m_mask->setModeText(m_autoType == Auto_Semi ? tr("semi-auto model") : tr("fully automatic mode"));
                m_mask->show();
                m_mask->raise();
            } else {
                m_mask->hide();
            }
            break;
        default:
            break;
        }
        return;
    }
    KyCoreIPC *core = KyCoreIPC::instance();
    const bool ok = core->sourceState(type, State_Enabled) && core->sourceState(type, State_Ok)
        && core->sourceState(type, State_Controllable);
    switch (m_autoType) {
    case Auto_Manual:
        ui->stackedWidget_3->setCurrentIndex(ok ? 0 : 1);
        break;
    case Auto_Semi:
    case Auto_All:
    case Auto_Loop:
        if (listed && m_popup) {
            ui->stackedWidget_3->setCurrentIndex(2);
            m_popup->setBackVisible(false);
        } else {
            ui->stackedWidget_3->setCurrentIndex(ok ? 0 : 1);
        }
        break;
    default:
        break;
    }
}

void KyCameraPane::setPresetState(const int &sensitivity, const int &setIndex, const int &callIndex, const bool &alt)
{
    {
        const QSignalBlocker combo(ui->comboBoxPosition);
        ui->comboBoxPosition->setCurrentIndex(setIndex);
    }
    const auto presets = ui->presetButtons();
    if (callIndex >= 0 && callIndex < presets.size()) {
        const QSignalBlocker preset(presets[callIndex]);
        presets[callIndex]->setChecked(true);
    }
    {
        const QSignalBlocker slider(ui->verticalSlider);
        ui->verticalSlider->setValue(sensitivity);
    }
    setNotSave(checkedPreset(), alt);
}

void KyCameraPane::setCurrentSource(const PageType &, const SourceType &type)
{
    QPushButton *button = sourceButton(type);
    if (!button)
        return;
    Q_EMIT button->clicked(false);
    button->setChecked(true);
}

void KyCameraPane::clickSourceButton(const SourceType &type)
{
    if (QPushButton *button = sourceButton(type))
        button->click();
}

void KyCameraPane::setChannelNames(QList<QPair<SourceType, QString>> names)
{
    for (const auto &pair : names)
        if (QPushButton *button = sourceButton(pair.first); button && !pair.second.isEmpty())
            button->setText(pair.second);
}

void KyCameraPane::setSourceState(const SourceType &type, const SourceState &state, bool on)
{
    if (state != State_Enabled)
        return;
    if (QPushButton *button = sourceButton(type))
        button->setVisible(on);
}

void KyCameraPane::setPositionPageShown(const bool &shown)
{
    ui->stackedWidget_3->setCurrentIndex(shown ? 0 : 1);
}

void KyCameraPane::setSensitivity(const int &value)
{
    ui->verticalSlider->setValue(value);
}

void KyCameraPane::hideBrightnessButton()
{
    ui->btnBrightness->hide();
}

void KyCameraPane::setSettingVisible(const bool &visible)
{
    ui->wdSetting->setVisible(visible);
}

bool KyCameraPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mask && event->type() == QEvent::Show) {
        m_mask->resize(ui->widget_3->size());
    } else if (watched == ui->verticalSlider && event->type() == QEvent::MouseButtonPress) {
        // Jump to the pressed height first; the slider then handles the press as usual.
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int h = ui->verticalSlider->height();
        if (h > 0) {
            int value = int(float(h - mouse->pos().y()) / float(h) * 100.0f);
            ui->verticalSlider->setValue(qMax(1, value));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KyCameraPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_mask)
        m_mask->resize(ui->widget_3->size());
}

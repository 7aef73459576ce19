/*
 * Runs the page's live checks through KyCoreIPC and shows their state on the buttons. For the
 * input, slotSoundInPCM keeps just the latest block, and onUpdateWave picks single samples from it
 * for both the waveform and the level bar. The output test remembers its port in m_testPort, so
 * that the stop goes to the port that was started. stopDetect ends whichever of the two tests is
 * running; pairing is separate and follows reported states.
 */
#include "audio/KyAudioSetting2.h"

#include "audio/KyAudioSetting2Form.h"
#include "audio/KyAudioSoundWaveWgt.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>
#include <cmath>

// The input level test, the output test and the pairing of the wireless microphone.

int KyAudioSetting2::levelOf(qint16 sample)
{
    if (sample <= 0)
        return 0;
    // Decibels of twice the sample, cut to a whole number: 32767 gives 96. Results below 30 count
    // as silence, so 15 (29.5) yields 0 and 16 (30.1) yields 30.
    const int level = int(20.0 * std::log10(2.0 * sample));
    return level < 30 ? 0 : level;
}

bool KyAudioSetting2::waveTimerActive() const
{
    return m_waveTimer->isActive();
}

void KyAudioSetting2::on_pbTestIn_clicked(bool checked)
{
    if (checked)
        startInputTest();
    else
        stopInputTest();
}

void KyAudioSetting2::startInputTest()
{
    // Set before the stream is switched on, since slotSoundInPCM drops blocks while this is false.
    m_detecting = true;
    m_pcm.clear();
    m_history.clear();
    m_readPos = 0;
    KyCoreIPC::instance()->switchAudioPCM(true);
    m_waveTimer->start();
    ui->pbTestIn->setText(tr("stop detect"));
}

void KyAudioSetting2::stopInputTest()
{
    // Cleared first, so a block that still arrives after the stop is ignored.
    m_detecting = false;
    m_pcm.clear();
    m_history.clear();
    KyCoreIPC::instance()->switchAudioPCM(false);
    m_readPos = 0;
    m_waveTimer->stop();
    // The history is empty by now, which wipes the drawn line.
    ui->wdWave->setData(m_history);
    ui->barDB->setValue(0);
    ui->pbTestIn->setText(tr("start detect"));
}

void KyAudioSetting2::slotSoundInPCM(QByteArray data)
{
    if (!m_detecting)
        return;
    // A new block replaces the rest of the old one.
    m_readPos = 0;
    m_pcm = std::move(data);
}

void KyAudioSetting2::pushSample(qint16 sample)
{
    m_history.append(sample);
    while (m_history.size() > KyAudioSoundWaveWgt::historySamples)
        m_history.removeFirst();
}

void KyAudioSetting2::onUpdateWave()
{
    // Two bytes make a sample; an odd last byte is left out.
    const int samples = int(m_pcm.size() / 2);
    // Before the first block the line scrolls on with zeros.
    if (m_pcm.isEmpty()) {
        pushSample(0);
        ui->barDB->setValue(0);
        ui->wdWave->setData(m_history);
        return;
    }
    // A used-up block freezes the picture until the next one resets m_readPos.
    if (m_readPos >= samples)
        return;
    const qint16 sample = qFromLittleEndian<qint16>(m_pcm.constData() + 2 * m_readPos);
    pushSample(sample);
    // Skips ahead, so the line shows a thinned-out signal.
    m_readPos += samplesPerTick;
    ui->barDB->setValue(levelOf(sample));
    ui->wdWave->setData(m_history);
}

void KyAudioSetting2::on_pbTestOut_clicked(bool checked)
{
    ui->pbTestOut->setText(checked ? tr("stop detect") : tr("start detect"));
    ui->cbOutCheck->setEnabled(!checked);
    if (checked) {
        m_testPort = ui->cbOutCheck->currentData().toString();
        // An entry without a port starts nothing, and the later stop then sends nothing either.
        if (!m_testPort.isEmpty())
            KyCoreIPC::instance()->testSoundOut(true, m_testPort);
    } else {
        stopOutputTest();
    }
}

void KyAudioSetting2::stopOutputTest()
{
    // The port that was started: a device report may have rebuilt the list meanwhile.
    if (!m_testPort.isEmpty())
        KyCoreIPC::instance()->testSoundOut(false, m_testPort);
    m_testPort.clear();
}

void KyAudioSetting2::stopDetect()
{
    if (ui->pbTestOut->isChecked()) {
        // setChecked does not emit clicked, so the click handler's stop work is repeated here.
        ui->pbTestOut->setChecked(false);
        ui->pbTestOut->setText(tr("start detect"));
        ui->cbOutCheck->setEnabled(true);
        stopOutputTest();
    }
    if (ui->pbTestIn->isChecked()) {
        ui->pbTestIn->setChecked(false);
        stopInputTest();
    }
}

void KyAudioSetting2::on_pbWirelessPair_clicked()
{
    ui->pbWirelessPair->setText(QObject::tr("pairing"));
    ui->pbWirelessPair->setEnabled(false);
    KyCoreIPC::instance()->soundPair();
}

void KyAudioSetting2::onPairStateChanged(const QString &state)
{
    if (state == QLatin1String("pairing")) {
        ui->pbWirelessPair->setText(QObject::tr("pairing"));
        return;
    }
    if (state == QLatin1String("failed") || state == QLatin1String("error"))
        KyController::instance()->showToast(QObject::tr("Pairing failure"), false);
    else if (state == QLatin1String("succeed"))
        KyController::instance()->showToast(QObject::tr("Pairing successful"), false);
    // Reached by every state except pairing; an unknown one frees the button without a toast.
    ui->pbWirelessPair->setText(QObject::tr("pair"));
    ui->pbWirelessPair->setEnabled(true);
}

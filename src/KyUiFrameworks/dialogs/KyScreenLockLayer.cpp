#include "dialogs/KyScreenLockLayer.h"
#include "theme/KyTheme.h"

#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLocale>

void KyScreenLockLayer::buildForm()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyScreenLockLayer"));
    setWindowTitle(tr("Form"));
    resize(1233, 1013);
    QWidget *back = nullptr, *panel = nullptr, *cellsBack = nullptr, *cellRow = nullptr;
    QLabel *title = nullptr;
    for (int i = 0; i < 6; ++i) {
        auto *cell = new QLabel;
        cell->setObjectName(QStringLiteral("lb%1").arg(i + 1));
        cell->setFixedSize(50, 36);
        cell->setAlignment(Qt::AlignCenter);
        m_cells << cell;
    }
    for (int i = 0; i < 10; ++i) {
        auto *key = new QPushButton(tr(QByteArray::number(i).constData()));
        key->setObjectName(QStringLiteral("pbN%1").arg(i));
        key->setFixedSize(80, 80);
        key->setFocusPolicy(Qt::NoFocus);
        m_digits << key;
    }
    auto key = [&](int row, int column, QWidget *w) { return Cell{row, column, w}; };
    Grid grid{GridSpacing{40, 40}, key(0, 0, m_digits[1]), key(0, 1, m_digits[2]), key(0, 2, m_digits[3]),
        key(1, 0, m_digits[4]), key(1, 1, m_digits[5]), key(1, 2, m_digits[6]), key(2, 0, m_digits[7]),
        key(2, 1, m_digits[8]), key(2, 2, m_digits[9]),
        key(3, 0, fixed(button(m_screenOff, "pbScreenOff", tr("息屏"), Theme::None), 80, 80)), key(3, 1, m_digits[0]),
        key(3, 2, fixed(button(m_backspace, "pbBackspace", {}, Theme::None), 80, 80))};
    Column{
        Layout::widget(back, "widget_2", Theme::None,
            Row{Stretch{},
                Column{Stretch{},
                    fixed(Layout::widget(panel, "wdPasswdBackMain", Theme::None,
                              Column{Margins{80}, Spacing{40},
                                  Layout::label(title, "label_62", Theme::None, tr("请输入锁屏密码")),
                                  Layout::widget(cellRow, "widget", Theme::None,
                                      Column{Margins{54, 0, 6, 0},
                                          Row{Layout::widget(cellsBack, "wdPasswdBack", Theme::None,
                                                  Row{Spacing{20}, Stretched{m_cells[0], 1}, Stretched{m_cells[1], 1},
                                                      Stretched{m_cells[2], 1}, Stretched{m_cells[3], 1},
                                                      Stretched{m_cells[4], 1}, Stretched{m_cells[5], 1}}),
                                              Space{10}, fixed(button(m_show, "pushButton", {}, Theme::None), 38, 24)},
                                          Space{16},
                                          fixedHeight(Layout::label(m_tip, "label", Theme::None,
                                                          tr("密码错误请重新输入"), Qt::AlignCenter),
                                              24)}),
                                  grid}),
                        662, 812),
                    Stretch{}},
                Stretch{}})}
        .attachTo(this);
    setStyleSheet(Theme::sheet(QStringLiteral("*:focus{outline:none;}\n#widget_2{background:@Backdrop;}\n"
                                              "#label{font-size: 16px;color: @Error;background:transparent;}")));
    panel->setStyleSheet(Theme::sheet(
        QStringLiteral("#wdPasswdBackMain{border: 2px solid @Field;}\n"
                       "QPushButton{background: @Field;border-radius: 5px;font-size: 24px;color: @Text;border:none;}\n"
                       "QPushButton:pressed{background:@Action;}\n"
                       "#pbScreenOff{font-size: 24px;color: @Action;border:none;background:transparent;}")));
    title->setStyleSheet(
        Theme::sheet(QStringLiteral("border:none;border-left:4px solid @Action;padding-left:10px;"
                                    "margin-bottom:40px;font-size: 30px;color: @Text;background:transparent;")));
    cellsBack->setStyleSheet(Theme::sheet(
        QStringLiteral("#wdPasswdBack{background: transparent;border: none;}\n"
                       "QLabel{border:none;border-bottom: 4px solid @Action;font-size:24px;color:@Text;}")));
    m_show->setCheckable(true);
    m_show->setStyleSheet(QStringLiteral(
        "QPushButton{image:url(:/KyUiFrameworks/icons/hidePassword.svg);border:none;background-color:transparent;}"
        "QPushButton:checked{image:url(:/KyUiFrameworks/icons/"
        "DisplayPassword.svg);border:none;background:transparent;}"));
    m_backspace->setStyleSheet(QStringLiteral(
        "QPushButton{icon: url(:/KyUiFrameworks/icons/backspace.svg); background:transparent;icon-size:43px 30px;}\n"
        "QPushButton:pressed{icon: url(:/KyUiFrameworks/icons/backspace-pressed.svg);}"));
}

KyScreenLockLayer::KyScreenLockLayer(QWidget *parent) : QWidget(parent)
{
    buildForm();
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i)
        group->addButton(m_digits[i], i);
    connect(group, &QButtonGroup::idClicked, this, &KyScreenLockLayer::slotAddPassword);
    connect(m_backspace, &QPushButton::clicked, this, &KyScreenLockLayer::slotSubPasswd);
    connect(m_show, &QPushButton::clicked, this, &KyScreenLockLayer::slotShowPassword);
    connect(m_screenOff, &QPushButton::clicked, this, [this] {
        Q_EMIT sigScreenOff();
        clearInput();
    });
    m_tip->setProperty("tipText", m_tip->text());
    m_tip->clear();
    if (QLocale::system().language() != QLocale::Chinese)
        m_screenOff->setStyleSheet(QStringLiteral("text-align:left;"));
    KyScaling::apply(this);
    evenKeypad();
}

void KyScreenLockLayer::evenKeypad()
{
    // Columns of one width, each key centred in its own: a longer screen-off caption widened its
    // column alone, and the keypad's spacing went uneven. A caption longer than a third of the
    // panel breaks into two lines where the longer one is shortest.
    auto *keys = findChild<QGridLayout *>();
    QWidget *panel = keys ? keys->parentWidget() : nullptr;
    if (!panel || !panel->layout())
        return;
    const QMargins margins = panel->layout()->contentsMargins();
    const int third = (panel->maximumWidth() - margins.left() - margins.right() - 2 * keys->horizontalSpacing()) / 3;
    m_screenOff->ensurePolished();
    const QFontMetrics metrics = m_screenOff->fontMetrics();
    const int pad = 8;
    QString caption = m_screenOff->text();
    const auto widest = [&](const QString &text) {
        int wide = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            wide = qMax(wide, metrics.horizontalAdvance(line));
        return wide;
    };
    if (widest(caption) + pad > third) {
        QString best = caption;
        for (int at = caption.indexOf(QLatin1Char(' ')); at > 0; at = caption.indexOf(QLatin1Char(' '), at + 1)) {
            const QString broken = caption.left(at) + QLatin1Char('\n') + caption.mid(at + 1);
            if (widest(broken) < widest(best))
                best = broken;
        }
        caption = best;
        m_screenOff->setText(caption);
    }
    const int column = qMax(m_digits[0]->maximumWidth(), widest(caption) + pad);
    m_screenOff->setFixedWidth(column);
    for (int c = 0; c < keys->columnCount(); ++c)
        keys->setColumnMinimumWidth(c, column);
    QList<QWidget *> all{m_screenOff, m_backspace};
    for (QPushButton *digit : std::as_const(m_digits))
        all << digit;
    for (QWidget *key : std::as_const(all))
        keys->setAlignment(key, Qt::AlignCenter);
}

void KyScreenLockLayer::clearInput()
{
    m_tip->clear();
    for (QLabel *cell : m_cells)
        cell->clear();
    m_pin.clear();
    m_show->setChecked(false);
    slotShowPassword(false);
}

void KyScreenLockLayer::resetTip()
{
    m_tip->setText(m_tip->property("tipText").toString());
}

void KyScreenLockLayer::setScreenOffVisible(bool visible)
{
    m_screenOff->setVisible(visible);
}

QStringList KyScreenLockLayer::cells() const
{
    QStringList texts;
    for (const QLabel *cell : m_cells)
        texts << cell->text();
    return texts;
}

QString KyScreenLockLayer::tip() const
{
    return m_tip->text();
}

void KyScreenLockLayer::slotAddPassword(int number)
{
    if (m_pin.size() < 6) {
        m_cells[m_pin.size()]->setText(m_show->isChecked() ? QString::number(number) : QStringLiteral("*"));
        m_pin += QString::number(number);
    }
    Q_EMIT sigCheckPassword(m_pin);
}

void KyScreenLockLayer::slotShowPassword(bool show)
{
    for (int i = 0; i < m_pin.size(); ++i)
        m_cells[i]->setText(show ? QString(m_pin[i]) : QStringLiteral("*"));
}

void KyScreenLockLayer::slotSubPasswd()
{
    if (m_pin.isEmpty())
        return;
    m_pin.chop(1);
    m_cells[m_pin.size()]->clear();
}

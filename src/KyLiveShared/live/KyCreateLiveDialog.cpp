/*
 * Runs the form in which a user describes a live, from default values through checking to the
 * finished record. m_start and m_end hold the chosen times, and the date boxes merely display
 * them; checks and record read the members. Clicks on the two time rows reach an event filter that
 * opens a calendar, whose choice comes back through setStart and setEnd. Create emits the record
 * only once checkInput passes, Cancel emits it unchecked with false, and both then close the
 * dialog, which deletes it.
 */
#include "live/KyCreateLiveDialog.h"

#include "calendar/KyCalendarWidget.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "live/KyCreateLiveDialogForm.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScroller>

namespace {
// Defaults and checks take the time from the controller, not from this computer's clock, so a
// computer that runs fast or slow does not shift them.
QDateTime now()
{
    return KyController::instance()->currentDateTime();
}

// The edit boxes show the appliance's wall time as they stand, whatever this computer's zone.
QDateTime wallClock(const QDateTime &time)
{
    // Copies the date and time fields without converting. A start of 14:30 at UTC+8 shows as 14:30
    // even on a computer set to UTC, where a conversion would show 06:30.
    return QDateTime(time.date(), time.time(), Qt::LocalTime);
}

// Falls back to 1.0 when the property is missing, is not a number, or is zero or negative, so
// widths multiplied by it cannot collapse.
double appScale()
{
    bool ok = false;
    const double s = qApp->property("appScale").toDouble(&ok);
    return ok && s > 0 ? s : 1.0;
}
} // namespace

KyCreateLiveDialog::KyCreateLiveDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<KyCreateLiveDialogForm>())
{
    KyLive::registerTypes();
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The dialog has to live on the heap, and its opener must not use the pointer after close().
    // The deletion is deferred, so the slots that call close() can still return normally.
    setAttribute(Qt::WA_DeleteOnClose);
    // Mouse events pass through these widgets to their parent, so a click on a date can reach the
    // filters on widget_2 and widget_6 instead of being taken by the edit box.
    for (QWidget *w :
        {static_cast<QWidget *>(ui->label_9), static_cast<QWidget *>(ui->dateTimeEdit), ui->widgetCalendar,
            static_cast<QWidget *>(ui->label_10), static_cast<QWidget *>(ui->dateTimeEdit_2), ui->widgetCalendar_2})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QComboBox *box : {ui->comboBox, ui->comboBox_2}) {
        auto *view = new QListView(box);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Lets the list be dragged with the left button, which stands in for the hidden scroll
        // bar; scrolling per pixel keeps the drag from jumping by whole rows.
        QScroller::grabGesture(view, QScroller::LeftMouseButtonGesture);
        box->setView(view);
    }
    ui->widget_2->installEventFilter(this);
    ui->widget_6->installEventFilter(this);
    ui->widget_5->hide();
    ui->label_11->clear();
    ui->label_14->clear();
    ui->label_15->clear();
    ui->label_14->hide();
    ui->label_15->hide();
    // Unscaled, because KyScaling::apply runs at the end of the constructor. moreClicked runs
    // later and multiplies the same width by the scale itself.
    ui->widget->setFixedWidth(612);
    ui->lineEdit->setText(
        QObject::tr("speaker") + QLatin1Char('_') + now().toString(QStringLiteral("yyyyMMdd_hhmmss")));
    // The start is set first because the end is derived from it. Opened at 10:00:00, the dialog
    // offers 10:01:00 to 11:31:00.
    setStart(now().addSecs(defaultLeadSec));
    setEnd(m_start.addSecs(defaultLengthSec));
    // The validator keeps out other characters and a seventh digit, but it lets an unfinished
    // entry stand, so checkInput still has to test the length.
    ui->lineEditPwd->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]{6}$")), ui->lineEditPwd));

    connect(ui->btnCancel, &QPushButton::clicked, this, [this] {
        Q_EMIT sigCreateLiveFinished(false, liveInfo());
        close();
    });
    connect(ui->btnCreate, &QPushButton::clicked, this, &KyCreateLiveDialog::slotCreateBtnClicked);
    connect(ui->btnMore, &QPushButton::clicked, this, &KyCreateLiveDialog::moreClicked);
    // clicked comes from the user's click and not from setChecked, so code that checks one of
    // these buttons must update the password row itself, as moreClicked does.
    for (QRadioButton *b : {ui->radioButton_3, ui->radioButton_4, ui->radioButton_5})
        connect(b, &QRadioButton::clicked, this, &KyCreateLiveDialog::slotPasswordUseChanged);
    for (QLineEdit *e : {ui->lineEdit, ui->lineEditPwd, ui->lineEditPosition})
        connect(e, &QLineEdit::textChanged, this, &KyCreateLiveDialog::slotLineEditTextChanged);
    connect(ui->plainTextEdit, &QPlainTextEdit::textChanged, this, &KyCreateLiveDialog::slotLineEditTextChanged);
    for (QRadioButton *b : {ui->radioButton_8, ui->radioButton_9})
        connect(b, &QRadioButton::clicked, this, &KyCreateLiveDialog::slotLiveTypeChanged);

    adjustSize();
    ui->widgetSchoolType->hide();
    ui->plainTextEdit->document()->clear();
    // This visibility also decides the record: liveInfo reads the live type from the buttons only
    // while widget_10 is not hidden.
    ui->widget_10->setVisible(KyCoreIPC::instance()->curPageType() == Page_Live);
    KyScaling::apply(this);
}

// Defined here, where the form type is complete, so that unique_ptr can delete it.
KyCreateLiveDialog::~KyCreateLiveDialog() = default;

// The member keeps the time with its zone. The box gets a copy marked as local time, so reading
// the box back could give a different instant.
void KyCreateLiveDialog::setStart(const QDateTime &start)
{
    m_start = start;
    ui->dateTimeEdit->setDateTime(wallClock(start));
}

void KyCreateLiveDialog::setEnd(const QDateTime &end)
{
    m_end = end;
    ui->dateTimeEdit_2->setDateTime(wallClock(end));
}

void KyCreateLiveDialog::setLiveName(const QString &name)
{
    ui->lineEdit->setText(name);
}

void KyCreateLiveDialog::setPosition(const QString &place)
{
    ui->lineEditPosition->setText(place);
}

// Checks one button of the pair instead of unchecking the other, since an exclusive group does not
// let its checked button be cleared directly.
void KyCreateLiveDialog::setPublicNetworkLive(const bool &on)
{
    (on ? ui->radioButton : ui->radioButton_2)->setChecked(true);
}

// Entries are appended to what the boxes already hold. Going through QVariant accepts an id sent
// as a number or as text: 12 and "12" both become "12", while a plain toString() would turn the
// number into an empty string.
void KyCreateLiveDialog::setGradeSubjectList(const QJsonArray &grades, const QJsonArray &subjects)
{
    for (const QJsonValue &g : grades) {
        const QJsonObject o = g.toObject();
        ui->comboBox->addItem(
            o.value(QStringLiteral("gradeName")).toString(), o.value(QStringLiteral("gradeId")).toVariant().toString());
    }
    for (const QJsonValue &s : subjects) {
        const QJsonObject o = s.toObject();
        ui->comboBox_2->addItem(o.value(QStringLiteral("subjectName")).toString(),
            o.value(QStringLiteral("subjectId")).toVariant().toString());
    }
}

// Stops at the first failure and writes its message beside that field; labels of later fields stay
// as they are.
bool KyCreateLiveDialog::checkInput()
{
    if (ui->lineEdit->text().isEmpty()) {
        ui->label_4->setText(QObject::tr("please enter the live name"));
        return false;
    }
    ui->label_4->clear();
    // Tested again at each check because time passes while the form is open: a default start of
    // 10:01:00 no longer passes at 10:01:30.
    if (m_start < now()) {
        ui->label_5->setText(QObject::tr("please select a time after the current"));
        return false;
    }
    ui->label_5->clear();
    if (m_end <= m_start) {
        ui->label_6->setText(QObject::tr("the end time of the activity must be longer than the start time!"));
        return false;
    }
    ui->label_6->clear();
    if (ui->radioButton_5->isChecked()) {
        if (ui->lineEditPwd->text().size() < 6) {
            ui->label_11->setText(ui->lineEditPwd->placeholderText());
            return false;
        }
        ui->label_11->clear();
    }
    return true;
}

KyLiveInfo KyCreateLiveDialog::liveInfo() const
{
    KyLiveInfo info;
    info.liveName = ui->lineEdit->text();
    info.startTime = m_start;
    info.endTime = m_end;
    info.livePublicFlag = ui->radioButton->isChecked() ? 1 : 0;
    info.password = ui->lineEditPwd->text();
    // The numbers do not follow the order of the buttons: radioButton_4 gives 3, and
    // radioButton_5, the password choice, gives 2. With none checked the result is 1.
    info.visibility = ui->radioButton_3->isChecked() ? 1
        : ui->radioButton_4->isChecked()             ? 3
        : ui->radioButton_5->isChecked()             ? 2
                                                     : 1;
    // An empty list has the current index -1, which yields an empty id.
    info.gradeId = ui->comboBox->currentIndex() >= 0 ? ui->comboBox->currentData().toString() : QString();
    info.gradeName = ui->comboBox->currentText();
    info.subjectId = ui->comboBox_2->currentIndex() >= 0 ? ui->comboBox_2->currentData().toString() : QString();
    info.subjectName = ui->comboBox_2->currentText();
    info.location = ui->lineEditPosition->text();
    info.intro = ui->plainTextEdit->toPlainText();
    // isVisible() is false while the dialog itself is hidden, so isVisibleTo(this) also asks
    // whether widget_10 would show with it. A hidden widget_10 gives 1 whatever button is checked.
    info.liveType
        = ui->widget_10->isVisible() || ui->widget_10->isVisibleTo(this) ? (ui->radioButton_9->isChecked() ? 2 : 1) : 1;
    return info;
}

void KyCreateLiveDialog::slotCreateBtnClicked()
{
    if (!checkInput())
        return;
    Q_EMIT sigCreateLiveFinished(true, liveInfo());
    close();
}

bool KyCreateLiveDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == ui->widget_2 || watched == ui->widget_6)) {
        const bool start = watched == ui->widget_2;
        m_picker = new KyCalendarWidget(this);
        m_picker->setDateTime(start ? m_start : m_end);
        m_picker->show();
        QRect box = m_picker->geometry();
        box.moveCenter(mapToGlobal(rect().center()));
        m_picker->move(box.topLeft());
        // start is captured by value because the lambda runs after eventFilter has returned. A
        // time that is not in the future only shows an error, and the stored times stay as they
        // were.
        connect(m_picker, &KyCalendarWidget::sigDateTimeSelected, this, [this, start](const QDateTime &chosen) {
            QLabel *error = start ? ui->label_5 : ui->label_6;
            if (chosen <= now()) {
                error->setText(QObject::tr("please select a time after the current"));
                return;
            }
            error->clear();
            if (start) {
                setStart(chosen);
                // A new start also replaces the end, even one chosen before: picking 14:00 sets
                // the end to 15:30.
                setEnd(chosen.addSecs(defaultLengthSec));
            } else {
                setEnd(chosen);
            }
            // Run for its messages, so that an end before the start is reported at once and not
            // first on Create; the result is not needed.
            checkInput();
        });
    }
    return QDialog::eventFilter(watched, event);
}

// Switches between the narrow and the wide form and centres it again on the main window, if there
// is one. At a scale of 1.25 the widths are 765 and 1500.
void KyCreateLiveDialog::moreClicked(bool checked)
{
    const double s = appScale();
    ui->btnMore->setIcon(QIcon(
        checked ? QStringLiteral(":/KyLive/icons/leftArrow.svg") : QStringLiteral(":/KyLive/icons/rightArrow.svg")));
    if (checked) {
        ui->widget->setFixedWidth(int(s * 1200));
        ui->widget_5->show();
    } else {
        ui->widget->setFixedWidth(int(s * 612));
        ui->widget_5->hide();
        // Folding the form drops a password choice, since its controls go out of sight. setChecked
        // emits no clicked signal, so the password row is hidden by hand.
        ui->radioButton_4->setChecked(true);
        ui->widget_7->hide();
    }
    adjustSize();
    if (QWidget *main = KyController::instance()->mainWidget()) {
        QRect box = geometry();
        box.moveCenter(main->geometry().center());
        move(box.topLeft());
    }
}

// Changing the type also resets the network choice: radioButton_8 selects public, the other button
// selects the opposite, whatever was set before.
void KyCreateLiveDialog::slotLiveTypeChanged()
{
    const bool event = ui->radioButton_8->isChecked();
    ui->widget_3->setVisible(event);
    (event ? ui->radioButton : ui->radioButton_2)->setChecked(true);
}

void KyCreateLiveDialog::slotPasswordUseChanged()
{
    ui->widget_7->setVisible(ui->radioButton_5->isChecked());
}

void KyCreateLiveDialog::slotLineEditTextChanged()
{
    const double s = appScale();
    const auto n = [](double v) { return Theme::sheetPx(v); };
    // The slot serves several fields and finds the edited one through sender(), which is null in a
    // direct call; then nothing happens.
    QWidget *field = qobject_cast<QWidget *>(sender());
    if (!field)
        return;
    QString sheet;
    bool empty = true;
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        sheet = Theme::sheet(
            u"background:@Field;border-radius:%1px;padding-left:%2px;padding-right:%3px;font-size: %4px;")
                    .arg(n(4 * s), n(24 * s), n(25 * s), n(20 * s));
        empty = edit->text().isEmpty();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        sheet = Theme::sheet(u"background:@Field;border-radius:%1px;padding-left:%2px;padding-right:%3px;"
                             u"padding-top:%4px;font-size: %5px;")
                    .arg(n(4 * s), n(24 * s), n(25 * s), n(10 * s), n(20 * s));
        empty = plain->toPlainText().isEmpty();
    }
    // The colour is added last, and the text is a complete sheet, because setStyleSheet replaces
    // the field's former one.
    sheet += Theme::sheet(empty ? u"color: @FieldHint;" : u"color: @Text;");
    field->setStyleSheet(sheet);
    // A field's error goes as soon as the field holds what its check asks for; the check shows it again.
    if (field == ui->lineEdit && !empty)
        ui->label_4->clear();
    else if (field == ui->lineEditPwd && ui->lineEditPwd->text().size() >= 6)
        ui->label_11->clear();
}

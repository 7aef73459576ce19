/*
 * Gives access to the widgets of the create-live dialog through plain pointers. They start as null
 * and are filled by setupUi, which has to be called before any of them is used. The struct deletes
 * nothing: the widgets belong to the dialog through Qt's parent chain, so the pointers are good
 * only while that dialog lives.
 */
#pragma once

#include <QCoreApplication>

class QButtonGroup;
class QComboBox;
class QDateTimeEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct KyCreateLiveDialogForm
{
    /* The struct is not a QObject, so this macro supplies its tr(). Texts are looked up under the
       context KyCreateLiveDialog, not the struct's own name, and translation files must use that
       context. */
    Q_DECLARE_TR_FUNCTIONS(KyCreateLiveDialog)

public:
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QWidget *widget_10 = nullptr;
    QLabel *label_21 = nullptr;
    QRadioButton *radioButton_8 = nullptr;
    QRadioButton *radioButton_9 = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_3 = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *label_9 = nullptr;
    QDateTimeEdit *dateTimeEdit = nullptr;
    QWidget *widgetCalendar = nullptr;
    QLabel *label_5 = nullptr;
    QWidget *widget_6 = nullptr;
    QLabel *label_10 = nullptr;
    QDateTimeEdit *dateTimeEdit_2 = nullptr;
    QWidget *widgetCalendar_2 = nullptr;
    QLabel *label_6 = nullptr;
    QPushButton *btnMore = nullptr;
    QWidget *widget_5 = nullptr;
    QLabel *label_16 = nullptr;
    QLineEdit *lineEditPosition = nullptr;
    QLabel *label_19 = nullptr;
    QPlainTextEdit *plainTextEdit = nullptr;
    QWidget *widgetSchoolType = nullptr;
    QLabel *label_12 = nullptr;
    QComboBox *comboBox = nullptr;
    QLabel *label_14 = nullptr;
    QLabel *label_13 = nullptr;
    QComboBox *comboBox_2 = nullptr;
    QLabel *label_15 = nullptr;
    QWidget *widget_3 = nullptr;
    QLabel *label_7 = nullptr;
    QRadioButton *radioButton = nullptr;
    QRadioButton *radioButton_2 = nullptr;
    /* Holds radioButton and radioButton_2 only; the other two rows have groups without a member. */
    QButtonGroup *buttonGroup = nullptr;
    QLabel *label_17 = nullptr;
    QWidget *widget_4 = nullptr;
    QLabel *label_8 = nullptr;
    QRadioButton *radioButton_3 = nullptr;
    QRadioButton *radioButton_4 = nullptr;
    QRadioButton *radioButton_5 = nullptr;
    QWidget *widget_7 = nullptr;
    QLineEdit *lineEditPwd = nullptr;
    QLabel *label_11 = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnCreate = nullptr;

    void setupUi(QDialog *dialog);
};

<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>授業時間が終了しました。続けますか？</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>15分後に再度通知</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>終了(%1秒)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>%1分後に再度通知</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>授業の延長に失敗しました</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60分</translation>
    </message>
</context>
</TS>
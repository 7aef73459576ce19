<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>수업 시간이 끝났습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>15분 후에 다시 알림</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>종료(%1초)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>%1분 후에 다시 알림</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>수업 연장에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60분</translation>
    </message>
</context>
</TS>
<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>互动时间已到，是否继续？</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>15分钟后再次提醒</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>结束(%1s)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>%1分钟后再次提醒</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>延长课程失败</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15分钟</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60分钟</translation>
    </message>
</context>
</TS>
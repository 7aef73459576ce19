<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>The lesson time is over. Do you want to continue?</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>Remind me again in 15 minutes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>End (%1 s)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>Remind me again in %1 minutes</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>Failed to extend the lesson</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60 min</translation>
    </message>
</context>
</TS>
<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>Il tempo della lezione è scaduto. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>Ricordamelo tra 15 minuti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>Termina (%1 s)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>Ricordamelo tra %1 minuti</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>Impossibile prolungare la lezione</translation>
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
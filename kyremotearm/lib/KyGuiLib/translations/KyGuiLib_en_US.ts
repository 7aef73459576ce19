<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyGuiLibPrivate</name>
    <message>
        <source>over</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Quit(%1s)</source>
        <translation>Quit(%1s)</translation>
    </message>
</context>
</TS>
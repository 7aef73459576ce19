<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyGuiLibPrivate</name>
    <message>
        <source>over</source>
        <translation>Terminata</translation>
    </message>
    <message>
        <source>Quit(%1s)</source>
        <translation>Esci(%1s)</translation>
    </message>
</context>
</TS>
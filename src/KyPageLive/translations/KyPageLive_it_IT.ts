<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyPageLive</name>
    <message>
        <source>virtual keying</source>
        <translation>Scontorno virtuale</translation>
    </message>
    <message>
        <source>activity conference</source>
        <translation>Conferenza</translation>
    </message>
    <message>
        <source>live broadcast</source>
        <translation>Diretta</translation>
    </message>
</context>
</TS>
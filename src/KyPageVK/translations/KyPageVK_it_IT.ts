<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyPageVK</name>
    <message>
        <source>live broadcast</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>TV logo</source>
        <translation>Logo TV</translation>
    </message>
    <message>
        <source>keying conference</source>
        <translation>Conferenza con scontorno</translation>
    </message>
    <message>
        <source>virtual keying</source>
        <translation>Scontorno virtuale</translation>
    </message>
</context>
</TS>
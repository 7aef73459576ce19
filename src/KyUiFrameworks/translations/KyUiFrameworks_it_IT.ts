<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyCountdownDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
</context>
<context>
    <name>KyCustomValueDialog</name>
    <message>
        <source>effective value</source>
        <translation>Valori validi</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyDVDDiskTipButton</name>
    <message>
        <source>disc</source>
        <translation>disco</translation>
    </message>
</context>
<context>
    <name>KyLoginButton</name>
    <message>
        <source>hello</source>
        <translation>Ciao</translation>
    </message>
</context>
<context>
    <name>KyPageBlockDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>确定停止直播？</source>
        <translation>Vuoi davvero terminare la diretta?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>停止直播</source>
        <translation>Termina diretta</translation>
    </message>
</context>
<context>
    <name>KyUDiskTipButton</name>
    <message>
        <source>udisk</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>KyZkTitleButtonWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>Uscire dal controllo centrale?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
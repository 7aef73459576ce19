<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyCountdownDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>KyCustomValueDialog</name>
    <message>
        <source>effective value</source>
        <translation>Valid range</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation>disc</translation>
    </message>
</context>
<context>
    <name>KyLoginButton</name>
    <message>
        <source>hello</source>
        <translation>Hello</translation>
    </message>
</context>
<context>
    <name>KyPageBlockDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>确定停止直播？</source>
        <translation>Are you sure you want to end the Live stream?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>停止直播</source>
        <translation>Stop Live Stream</translation>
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
        <translation>Exit central control?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyCallAddWidget</name>
    <message>
        <source>Please enter a Username</source>
        <translation>Please enter a Username</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>Please enter the Call Address</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Add New</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Username cannot be empty</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>Call Address</translation>
    </message>
    <message>
        <source>Call address cannot be empty</source>
        <translation>Call address cannot be empty</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyCallBookDelegate</name>
    <message>
        <source>edit</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>calling</translation>
    </message>
    <message>
        <source>call</source>
        <translation>call</translation>
    </message>
</context>
<context>
    <name>KyCallRequestWidget</name>
    <message>
        <source>Whether to accept from:</source>
        <translation>Whether to accept from:</translation>
    </message>
    <message>
        <source>的呼叫</source>
        <translation>'s call?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyDeleteSelectCallBookWidget</name>
    <message>
        <source>Delete the selected user？</source>
        <translation>Delete the selected user？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyGuideSetPopup</name>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Semi Auto</source>
        <translation>Semi Auto</translation>
    </message>
    <message>
        <source>Full Auto</source>
        <translation>Full Auto</translation>
    </message>
    <message>
        <source>Tr.Closeup</source>
        <translation>Tr.Closeup</translation>
    </message>
    <message>
        <source>Tr Panorama</source>
        <translation>Tr Panorama</translation>
    </message>
    <message>
        <source>St Close-up</source>
        <translation>St Close-up</translation>
    </message>
    <message>
        <source>St Panorama</source>
        <translation>St Panorama</translation>
    </message>
    <message>
        <source>Computer Screen</source>
        <translation>Computer Screen</translation>
    </message>
    <message>
        <source>Bb Screen</source>
        <translation>Bb Screen</translation>
    </message>
</context>
<context>
    <name>KyH323CallingDialog</name>
    <message>
        <source>Calling…</source>
        <translation>Calling…</translation>
    </message>
    <message>
        <source>Cancel Calling</source>
        <translation>Cancel Calling</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>Calling</translation>
    </message>
</context>
<context>
    <name>KyPageWidget</name>
    <message>
        <source>Jump to</source>
        <translation>Jump to</translation>
    </message>
    <message>
        <source>/page11</source>
        <translation>/page11</translation>
    </message>
</context>
<context>
    <name>KyRecentCallListDelegate</name>
    <message>
        <source>calling</source>
        <translation>calling</translation>
    </message>
    <message>
        <source>call</source>
        <translation>call</translation>
    </message>
</context>
<context>
    <name>KySipH323CallWidget</name>
    <message>
        <source>host not null</source>
        <translation>host not null</translation>
    </message>
    <message>
        <source>The call has been rejected. Please end the live or recording</source>
        <translation>The call has been rejected. Please end the live or recording</translation>
    </message>
    <message>
        <source>The other party has hung up</source>
        <translation>The other party has hung up</translation>
    </message>
    <message>
        <source>The host is busy, please try again later</source>
        <translation>The host is busy, please try again later</translation>
    </message>
    <message>
        <source>The other endpoint can not be connected, please try again later</source>
        <translation>The other endpoint can not be connected, please try again later</translation>
    </message>
    <message>
        <source>The opposite party is on the line, please try again later</source>
        <translation>The opposite party is on the line, please try again later</translation>
    </message>
    <message>
        <source>Call error:</source>
        <translation>Call error:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>Please enter the Call Address</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Local Address:</translation>
    </message>
    <message>
        <source>Recent Call</source>
        <translation>Recent Call</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Add New</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>Call Address</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controls</translation>
    </message>
</context>
<context>
    <name>KySipH323VideoWidget</name>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>双流</source>
        <translation>BFCP</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>呼叫地址：</source>
        <translation>Call Address:</translation>
    </message>
    <message>
        <source>本机地址：</source>
        <translation>Local Address:</translation>
    </message>
</context>
</TS>
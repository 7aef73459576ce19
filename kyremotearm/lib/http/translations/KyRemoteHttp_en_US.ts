<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Ky3ClassHttpSession</name>
    <message>
        <source>create room success</source>
        <translation>Room Created Successfully</translation>
    </message>
    <message>
        <source>create room failed</source>
        <translation>Create Room Failed</translation>
    </message>
    <message>
        <source>Edit room success</source>
        <translation>Edit room success</translation>
    </message>
    <message>
        <source>Edit room failed</source>
        <translation>Edit room failed</translation>
    </message>
    <message>
        <source>Cancel registration successfully</source>
        <translation>Cancel registration successfully</translation>
    </message>
    <message>
        <source>Sorry! Failed to cancel registration</source>
        <translation>Sorry! Failed to cancel registration</translation>
    </message>
    <message>
        <source>3class basic error,token is empty.</source>
        <translation>Empty Token</translation>
    </message>
    <message>
        <source>3class basic error,tenantid is empty.</source>
        <translation>Tenant ID is empty</translation>
    </message>
    <message>
        <source>time conflict</source>
        <translation>Time conflict with another room</translation>
    </message>
</context>
<context>
    <name>KyHttpSessionBase</name>
    <message>
        <source>json format error</source>
        <translation>json format error</translation>
    </message>
</context>
</TS>
<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NetworkBase</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>Server connection failed</translation>
    </message>
    <message>
        <source>The account has been disabled</source>
        <translation>The account has been disabled</translation>
    </message>
</context>
</TS>
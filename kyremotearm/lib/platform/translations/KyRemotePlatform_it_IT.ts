<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>NetworkBase</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>Connessione al server non riuscita</translation>
    </message>
    <message>
        <source>The account has been disabled</source>
        <translation>L'account è stato disattivato</translation>
    </message>
</context>
</TS>
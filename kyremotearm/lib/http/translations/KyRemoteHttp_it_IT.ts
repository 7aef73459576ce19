<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Ky3ClassHttpSession</name>
    <message>
        <source>create room success</source>
        <translation>Stanza creata</translation>
    </message>
    <message>
        <source>create room failed</source>
        <translation>Creazione della stanza non riuscita</translation>
    </message>
    <message>
        <source>Edit room success</source>
        <translation>Stanza modificata</translation>
    </message>
    <message>
        <source>Edit room failed</source>
        <translation>Modifica della stanza non riuscita</translation>
    </message>
    <message>
        <source>Cancel registration successfully</source>
        <translation>Iscrizione annullata</translation>
    </message>
    <message>
        <source>Sorry! Failed to cancel registration</source>
        <translation>Spiacenti! Annullamento dell'iscrizione non riuscito</translation>
    </message>
    <message>
        <source>3class basic error,token is empty.</source>
        <translation>Token vuoto</translation>
    </message>
    <message>
        <source>3class basic error,tenantid is empty.</source>
        <translation>ID tenant vuoto</translation>
    </message>
    <message>
        <source>time conflict</source>
        <translation>Orario in conflitto con un'altra stanza</translation>
    </message>
</context>
<context>
    <name>KyHttpSessionBase</name>
    <message>
        <source>json format error</source>
        <translation>errore di formato JSON</translation>
    </message>
</context>
</TS>
<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyCallAddWidget</name>
    <message>
        <source>Please enter a Username</source>
        <translation>Inserisci un nome utente</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>Inserisci l'indirizzo di chiamata</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Username cannot be empty</source>
        <translation>Il nome utente non può essere vuoto</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>Indirizzo di chiamata</translation>
    </message>
    <message>
        <source>Call address cannot be empty</source>
        <translation>L'indirizzo di chiamata non può essere vuoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>modifica</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>in chiamata</translation>
    </message>
    <message>
        <source>call</source>
        <translation>chiama</translation>
    </message>
</context>
<context>
    <name>KyCallRequestWidget</name>
    <message>
        <source>Whether to accept from:</source>
        <translation>Accettare la chiamata da:</translation>
    </message>
    <message>
        <source>的呼叫</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>KyDeleteSelectCallBookWidget</name>
    <message>
        <source>Delete the selected user？</source>
        <translation>Eliminare gli utenti selezionati?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Semi Auto</source>
        <translation>Semi-auto</translation>
    </message>
    <message>
        <source>Full Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Tr.Closeup</source>
        <translation>Doc. primo piano</translation>
    </message>
    <message>
        <source>Tr Panorama</source>
        <translation>Doc. panoramica</translation>
    </message>
    <message>
        <source>St Close-up</source>
        <translation>Stud. primo piano</translation>
    </message>
    <message>
        <source>St Panorama</source>
        <translation>Stud. panoramica</translation>
    </message>
    <message>
        <source>Computer Screen</source>
        <translation>Schermo PC</translation>
    </message>
    <message>
        <source>Bb Screen</source>
        <translation>Lavagna</translation>
    </message>
</context>
<context>
    <name>KyH323CallingDialog</name>
    <message>
        <source>Calling…</source>
        <translation>Chiamata in corso…</translation>
    </message>
    <message>
        <source>Cancel Calling</source>
        <translation>Annulla chiamata</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>Chiamata in corso</translation>
    </message>
</context>
<context>
    <name>KyPageWidget</name>
    <message>
        <source>Jump to</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>/page11</source>
        <translation>/pag. 11</translation>
    </message>
</context>
<context>
    <name>KyRecentCallListDelegate</name>
    <message>
        <source>calling</source>
        <translation>in chiamata</translation>
    </message>
    <message>
        <source>call</source>
        <translation>chiama</translation>
    </message>
</context>
<context>
    <name>KySipH323CallWidget</name>
    <message>
        <source>host not null</source>
        <translation>L'indirizzo non può essere vuoto</translation>
    </message>
    <message>
        <source>The call has been rejected. Please end the live or recording</source>
        <translation>Chiamata rifiutata. Termina prima la diretta o la registrazione</translation>
    </message>
    <message>
        <source>The other party has hung up</source>
        <translation>L'altra parte ha riagganciato</translation>
    </message>
    <message>
        <source>The host is busy, please try again later</source>
        <translation>L'altra parte è occupata, riprova più tardi</translation>
    </message>
    <message>
        <source>The other endpoint can not be connected, please try again later</source>
        <translation>Impossibile connettersi all'altra parte, riprova più tardi</translation>
    </message>
    <message>
        <source>The opposite party is on the line, please try again later</source>
        <translation>L'altra parte è in linea, riprova più tardi</translation>
    </message>
    <message>
        <source>Call error:</source>
        <translation>Errore di chiamata:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Please enter the Call Address</source>
        <translation>Inserisci l'indirizzo di chiamata</translation>
    </message>
    <message>
        <source>Local Address:</source>
        <translation>Indirizzo locale:</translation>
    </message>
    <message>
        <source>Recent Call</source>
        <translation>Chiamate recenti</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Call Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>KySipH323VideoWidget</name>
    <message>
        <source>结束</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>Regia</translation>
    </message>
    <message>
        <source>双流</source>
        <translation>BFCP</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>时长：</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>呼叫地址：</source>
        <translation>Indirizzo chiamata:</translation>
    </message>
    <message>
        <source>本机地址：</source>
        <translation>Indirizzo locale:</translation>
    </message>
</context>
</TS>
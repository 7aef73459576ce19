<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>L'indirizzo IP non può essere vuoto</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>L'indirizzo IP non è corretto</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>Inserisci l'indirizzo IP del dispositivo</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>Entra nel dispositivo</translation>
    </message>
    <message>
        <source>online</source>
        <translation>in linea</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>non in linea</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>Entra</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>Torna al controllo</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>Passare alla nuova versione del controllo centrale?</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>La versione del registratore è troppo vecchia, aggiornala.</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>Aggiornare il controllo centrale dalla chiavetta USB?</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>Il dispositivo esiste già</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>Controllo registrazione aula</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>Aula /IP /SN</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Elenco</translation>
    </message>
</context>
</TS>
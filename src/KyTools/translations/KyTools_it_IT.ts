<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyController</name>
    <message>
        <source>Failed to open the local file</source>
        <translation>Impossibile aprire il file locale</translation>
    </message>
    <message>
        <source>The internal connection is broken</source>
        <translation>La connessione interna è interrotta</translation>
    </message>
    <message>
        <source>Network not connected</source>
        <translation>Rete non connessa</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>Impossibile ottenere le informazioni del dispositivo</translation>
    </message>
    <message>
        <source>Main service error</source>
        <translation>Errore del servizio principale</translation>
    </message>
    <message>
        <source>Sub service error</source>
        <translation>Errore del servizio secondario</translation>
    </message>
    <message>
        <source>Message service error</source>
        <translation>Errore del servizio messaggi</translation>
    </message>
    <message>
        <source>get dev token failed</source>
        <translation>Impossibile ottenere il token del dispositivo</translation>
    </message>
    <message>
        <source>invalid live info</source>
        <translation>Informazioni della diretta non valide</translation>
    </message>
    <message>
        <source>start live stream automatically</source>
        <translation>Avvio automatico della diretta</translation>
    </message>
    <message>
        <source>start recording automatically</source>
        <translation>Avvio automatico della registrazione</translation>
    </message>
    <message>
        <source>start uploading automatically</source>
        <translation>Avvio automatico del caricamento</translation>
    </message>
    <message>
        <source>live state changed. disconnect</source>
        <translation>Stato della diretta cambiato: disconnessa</translation>
    </message>
    <message>
        <source>Connect to FTP succeed</source>
        <translation>Connessione FTP riuscita</translation>
    </message>
    <message>
        <source>Failed to obtain live streaming information</source>
        <translation>Impossibile ottenere le informazioni della diretta</translation>
    </message>
    <message>
        <source>The live delay failed</source>
        <translation>Prolungamento della diretta non riuscito</translation>
    </message>
    <message>
        <source>Failed to initialize the live streaming status of the device</source>
        <translation>Impossibile inizializzare lo stato della diretta del dispositivo</translation>
    </message>
    <message>
        <source>The multipart upload failed</source>
        <translation>Caricamento a parti non riuscito</translation>
    </message>
    <message>
        <source>The multipart auto upload failed</source>
        <translation>Caricamento automatico a parti non riuscito</translation>
    </message>
    <message>
        <source>Merge upload file failed</source>
        <translation>Unione del file caricato non riuscita</translation>
    </message>
    <message>
        <source>Report upload file failed</source>
        <translation>Segnalazione del file caricato non riuscita</translation>
    </message>
    <message>
        <source>Check if the file has failed</source>
        <translation>Controllo del file non riuscito</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file</source>
        <translation>Impossibile verificare se il file può essere caricato</translation>
    </message>
    <message>
        <source>Check if the file has failed for auto</source>
        <translation>Controllo del file per il caricamento automatico non riuscito</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file for auto</source>
        <translation>Impossibile verificare se il file può essere caricato automaticamente</translation>
    </message>
    <message>
        <source>Failed to release resources</source>
        <translation>Impossibile rilasciare le risorse</translation>
    </message>
    <message>
        <source>Check the release of resources</source>
        <translation>Verificare il rilascio delle risorse</translation>
    </message>
    <message>
        <source>Auto-uploading please do not turn it off</source>
        <translation>Caricamento automatico in corso, non spegnere</translation>
    </message>
    <message>
        <source>currently in third-party push mode, lists are not available</source>
        <translation>Modalità di invio a terzi attiva, elenchi non disponibili</translation>
    </message>
    <message>
        <source>live state changed. connect</source>
        <translation>Stato della diretta cambiato: connessa</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>Non riuscito: il dispositivo è già associato all'aula</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>Non riuscito: il server ha raggiunto la capacità massima</translation>
    </message>
    <message>
        <source>U disk was not found, unable to record to U disk</source>
        <translation>Chiavetta USB non trovata, impossibile registrare su USB</translation>
    </message>
    <message>
        <source>password error</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Account does not exist</source>
        <translation>L'account non esiste</translation>
    </message>
    <message>
        <source>recording is busy</source>
        <translation>Registrazione occupata</translation>
    </message>
    <message>
        <source>Harddisk space is severely insufficient</source>
        <translation>Spazio su disco gravemente insufficiente</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>Nessun disco rigido trovato</translation>
    </message>
    <message>
        <source>USB disk space is severely insufficient</source>
        <translation>Spazio sulla chiavetta USB gravemente insufficiente</translation>
    </message>
    <message>
        <source>No USB disk found</source>
        <translation>Nessuna chiavetta USB trovata</translation>
    </message>
    <message>
        <source>USB disk is lost</source>
        <translation>Chiavetta USB scollegata</translation>
    </message>
    <message>
        <source>Harddisk is busy.May be formatting</source>
        <translation>Disco occupato, forse in formattazione</translation>
    </message>
    <message>
        <source>Harddisk is not ready</source>
        <translation>Disco rigido non pronto</translation>
    </message>
    <message>
        <source>Invalid video source</source>
        <translation>Sorgente video non valida</translation>
    </message>
    <message>
        <source>Create file or dir failed</source>
        <translation>Creazione di file o cartella non riuscita</translation>
    </message>
    <message>
        <source>channel error</source>
        <translation>Errore del canale</translation>
    </message>
    <message>
        <source>invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>Codec error</source>
        <translation>Errore del codec</translation>
    </message>
    <message>
        <source>create stream failed</source>
        <translation>Creazione del flusso non riuscita</translation>
    </message>
    <message>
        <source>Live broadcast failed, third party push stream address is invalid, please check</source>
        <translation>Diretta non riuscita: l'indirizzo di invio a terzi non è valido, controllarlo</translation>
    </message>
    <message>
        <source>Wechat function is not enabled</source>
        <translation>La funzione WeChat non è attiva</translation>
    </message>
    <message>
        <source>Live state synchronization failed</source>
        <translation>Sincronizzazione dello stato della diretta non riuscita</translation>
    </message>
    <message>
        <source>Cannot start live stream without finding live information</source>
        <translation>Impossibile avviare la diretta: informazioni non trovate</translation>
    </message>
    <message>
        <source>It's on the air now</source>
        <translation>La diretta è in onda</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione in corso</translation>
    </message>
    <message>
        <source>invalid url</source>
        <translation>Indirizzo non valido</translation>
    </message>
    <message>
        <source>Invalid streaming address</source>
        <translation>Indirizzo di invio non valido</translation>
    </message>
    <message>
        <source>Live streaming connection failed, retrying</source>
        <translation>Connessione della diretta non riuscita, nuovo tentativo</translation>
    </message>
    <message>
        <source>Server interface exception</source>
        <translation>Anomalia dell'interfaccia del server</translation>
    </message>
    <message>
        <source>Automatically end the live stream</source>
        <translation>Fine automatica della diretta</translation>
    </message>
    <message>
        <source>Automatically end the recording</source>
        <translation>Fine automatica della registrazione</translation>
    </message>
    <message>
        <source>No available streaming address for third-party streaming</source>
        <translation>Nessun indirizzo disponibile per l'invio a terzi</translation>
    </message>
    <message>
        <source>Live streaming research ignores third-party streaming</source>
        <translation>La ricerca delle dirette ignora l'invio a terzi</translation>
    </message>
    <message>
        <source>No available live streaming information</source>
        <translation>Nessuna informazione di diretta disponibile</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>Il dispositivo non è associato, associarlo</translation>
    </message>
    <message>
        <source>The user already exists, but the school is not bound</source>
        <translation>L'utente esiste già, ma la scuola non è associata</translation>
    </message>
    <message>
        <source>NTP synchronization is busy</source>
        <translation>Sincronizzazione NTP occupata</translation>
    </message>
    <message>
        <source>NTP server is not responding</source>
        <translation>Il server NTP non risponde</translation>
    </message>
    <message>
        <source>NTP synchronization response error</source>
        <translation>Errore nella risposta della sincronizzazione NTP</translation>
    </message>
    <message>
        <source>RTC setup failed</source>
        <translation>Impostazione RTC non riuscita</translation>
    </message>
    <message>
        <source>System clock setup failed</source>
        <translation>Impostazione dell'orologio di sistema non riuscita</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>Errore di parametro</translation>
    </message>
    <message>
        <source>Time setting error</source>
        <translation>Errore nell'impostazione dell'ora</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>Anomalia di rete</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>Anomalia del servizio</translation>
    </message>
    <message>
        <source>No CD/DVD was not found</source>
        <translation>Nessun CD/DVD trovato</translation>
    </message>
    <message>
        <source>Created successfully, please check the live broadcast list</source>
        <translation>Creata correttamente, controllare l'elenco delle dirette</translation>
    </message>
    <message>
        <source>hostDevice</source>
        <translation>Dispositivo principale</translation>
    </message>
</context>
<context>
    <name>KyCoreHttp</name>
    <message>
        <source>custom content 1</source>
        <translation>contenuto personalizzato 1</translation>
    </message>
    <message>
        <source>custom content 2</source>
        <translation>contenuto personalizzato 2</translation>
    </message>
    <message>
        <source>custom content 3</source>
        <translation>contenuto personalizzato 3</translation>
    </message>
    <message>
        <source>custom content 4</source>
        <translation>contenuto personalizzato 4</translation>
    </message>
    <message>
        <source>custom content 5</source>
        <translation>contenuto personalizzato 5</translation>
    </message>
    <message>
        <source>custom content 6</source>
        <translation>contenuto personalizzato 6</translation>
    </message>
    <message>
        <source>custom content 7</source>
        <translation>contenuto personalizzato 7</translation>
    </message>
    <message>
        <source>custom content 8</source>
        <translation>contenuto personalizzato 8</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Platform live streaming failed. Please check your network. Retrying</source>
        <translation>Diretta sulla piattaforma non riuscita. Controllare la rete. Nuovo tentativo</translation>
    </message>
    <message>
        <source>Platform live streaming connected</source>
        <translation>Diretta sulla piattaforma connessa</translation>
    </message>
    <message>
        <source>Platform live streaming disconnected</source>
        <translation>Diretta sulla piattaforma disconnessa</translation>
    </message>
    <message>
        <source>$ Third-party streaming failed. Check address or network. Retrying</source>
        <translation>$ Invio a terzi non riuscito. Controllare indirizzo o rete. Nuovo tentativo</translation>
    </message>
    <message>
        <source>$ Third-party live streaming connected</source>
        <translation>$ Invio a terzi connesso</translation>
    </message>
    <message>
        <source>$ Third-party live streaming disconnected</source>
        <translation>$ Invio a terzi disconnesso</translation>
    </message>
    <message>
        <source>network not found:</source>
        <translation>Rete non trovata:</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Connessione a</translation>
    </message>
    <message>
        <source>"wifi failed</source>
        <translation>" Wi-Fi non riuscita</translation>
    </message>
</context>
</TS>
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KyCourseAdd</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other rooms. Do you want to continue creating it?</source>
        <translation>L&apos;orario scelto si sovrappone ad altre aule. Continuare la creazione?</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>Crea riunione</translation>
    </message>
    <message>
        <source>Meeting Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Meeting Time</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Members auto stage</source>
        <translation>Membri subito sul palco</translation>
    </message>
    <message>
        <source>Members auto mute</source>
        <translation>Membri silenziati all&apos;ingresso</translation>
    </message>
    <message>
        <source>Members auto authority</source>
        <translation>Membri autorizzati all&apos;ingresso</translation>
    </message>
    <message>
        <source>Input meeting name</source>
        <translation>Nome della riunione</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other meetings. Do you want to continue creating it?</source>
        <translation>L&apos;orario scelto si sovrappone ad altre riunioni. Continuare la creazione?</translation>
    </message>
    <message>
        <source>Course name empty</source>
        <translation>Il nome del corso è vuoto</translation>
    </message>
    <message>
        <source>User name empty</source>
        <translation>Il docente è vuoto</translation>
    </message>
    <message>
        <source>Password empty</source>
        <translation>La password è vuota</translation>
    </message>
    <message>
        <source>Password is limited to 4 digits</source>
        <translation>La password ha 4 caratteri</translation>
    </message>
    <message>
        <source>The start time cannot be earlier than the current time</source>
        <translation>L&apos;inizio non può precedere l&apos;ora attuale</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>La fine non può precedere l&apos;inizio</translation>
    </message>
    <message>
        <source>remote-Please check the network Settings</source>
        <translation>Controllare le impostazioni di rete</translation>
    </message>
    <message>
        <source>CreateTask</source>
        <translation>Crea corso</translation>
    </message>
    <message>
        <source>TitleName</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Input course name</source>
        <translation>Nome del corso</translation>
    </message>
    <message>
        <source>Input user name</source>
        <translation>Nome del docente</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Check type</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>成员加入课程自动上台</source>
        <translation>Membri subito sul palco</translation>
    </message>
    <message>
        <source>成员加入课程自动静音</source>
        <translation>Membri silenziati all&apos;ingresso</translation>
    </message>
    <message>
        <source>成员加入课程自动授权</source>
        <translation>Membri autorizzati all&apos;ingresso</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Nessun contenuto</translation>
    </message>
    <message>
        <source>Are you sure to delete the call history?</source>
        <translation>Eliminare questo record?</translation>
    </message>
    <message>
        <source>The current account has been logged in to another device</source>
        <translation>Questo account è stato usato su un altro dispositivo</translation>
    </message>
    <message>
        <source>network error:</source>
        <translation>Errore di rete: </translation>
    </message>
    <message>
        <source>Meeting Over</source>
        <translation>La riunione è terminata</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>Il corso è terminato</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>Impossibile caricare i dettagli della riunione.</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>Impossibile caricare i dettagli della lezione.</translation>
    </message>
    <message>
        <source>Meeting id nonentity, please retry</source>
        <translation>ID riunione mancante, riprovare</translation>
    </message>
    <message>
        <source>Room id nonentity, please retry</source>
        <translation>ID aula mancante, riprovare</translation>
    </message>
    <message>
        <source>Enter Meeting...</source>
        <translation>Ingresso nella riunione...</translation>
    </message>
    <message>
        <source>Enter room...</source>
        <translation>Ingresso in aula...</translation>
    </message>
    <message>
        <source>Join meeting timeout</source>
        <translation>Timeout di ingresso nella riunione</translation>
    </message>
    <message>
        <source>Join room timeout</source>
        <translation>Timeout di ingresso in aula</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarList</name>
    <message>
        <source>no content</source>
        <translation>Nessun contenuto</translation>
    </message>
    <message>
        <source>Perpetual Meetings</source>
        <translation>Riunioni permanenti</translation>
    </message>
    <message>
        <source>Permanent Courses</source>
        <translation>Corsi permanenti</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>Il corso è terminato</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>Impossibile caricare i dettagli della riunione.</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>Impossibile caricare i dettagli della lezione.</translation>
    </message>
    <message>
        <source>Confirm to delete the meeting?</source>
        <translation>Eliminare questa riunione?</translation>
    </message>
    <message>
        <source>Confirm to delete the room?</source>
        <translation>Eliminare questa aula?</translation>
    </message>
    <message>
        <source>Confirm cancel subscribe?</source>
        <translation>Annullare la prenotazione?</translation>
    </message>
    <message>
        <source>Confirm cancellation?</source>
        <translation>Annullare l&apos;iscrizione?</translation>
    </message>
    <message>
        <source>remove failed!</source>
        <translation>Eliminazione non riuscita!</translation>
    </message>
    <message>
        <source>remove success!</source>
        <translation>Eliminato!</translation>
    </message>
    <message>
        <source>cancel apply success</source>
        <translation>Iscrizione annullata</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarListDelegate</name>
    <message>
        <source>Enter Meeting</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>Rientra</translation>
    </message>
    <message>
        <source>Nostart</source>
        <translation>Non iniziato</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>Riunione n.:</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>ID aula:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>Scuola:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
</context>
<context>
    <name>KyCourseEdit</name>
    <message>
        <source>Edit Course</source>
        <translation>Modifica corso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Failed to query room details, please try again</source>
        <translation>Impossibile caricare il corso, riprovare</translation>
    </message>
    <message>
        <source>Room name is empty</source>
        <translation>Il nome del corso è vuoto</translation>
    </message>
    <message>
        <source>Lecturer name is empty</source>
        <translation>Il docente è vuoto</translation>
    </message>
    <message>
        <source>Room password limit 4 lenth</source>
        <translation>La password ha 4 caratteri</translation>
    </message>
    <message>
        <source>Please select begin time</source>
        <translation>Scegliere il giorno</translation>
    </message>
    <message>
        <source>Please select duration</source>
        <translation>Scegliere l&apos;orario</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>La fine non può precedere l&apos;inizio</translation>
    </message>
</context>
<context>
    <name>KyCourseJoin</name>
    <message>
        <source>Enter Meeting No.</source>
        <translation>Numero della riunione</translation>
    </message>
    <message>
        <source>Please Enter Meeting No.</source>
        <translation>Inserire il numero della riunione</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>N. riunione:</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>Nessun contenuto</translation>
    </message>
    <message>
        <source>no content</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>Docente:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Orario:</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Aula:</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>Scuola:</translation>
    </message>
    <message>
        <source>EnterRoom:</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Rientra</translation>
    </message>
    <message>
        <source>Apply Success</source>
        <translation>Iscritto</translation>
    </message>
    <message>
        <source>JoinCourse</source>
        <translation>Partecipa a un corso</translation>
    </message>
    <message>
        <source>Enter room number</source>
        <translation>Numero dell&apos;aula</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>/Result</source>
        <translation>/Risultato</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>N. aula:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Apply join</source>
        <translation>Iscriviti</translation>
    </message>
</context>
<context>
    <name>KyCourseListDetail</name>
    <message>
        <source>enterRoom</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>N. riunione:</translation>
    </message>
    <message>
        <source>Meeting Pwd:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Meeting Detail</source>
        <translation>Dettagli riunione</translation>
    </message>
    <message>
        <source>CourseDetail</source>
        <translation>Dettagli corso</translation>
    </message>
    <message>
        <source>Lecturer</source>
        <translation>Docente</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>Uditore</translation>
    </message>
    <message>
        <source>Enter Meeting</source>
        <translation>Entra nella riunione</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>NoStart</source>
        <translation>Non iniziato</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>Rientra</translation>
    </message>
    <message>
        <source>RoomDetail</source>
        <translation>Dettagli corso</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>Docente:</translation>
    </message>
    <message>
        <source>RoomNum: </source>
        <translation>N. aula: </translation>
    </message>
    <message>
        <source>StartTime: </source>
        <translation>Inizio: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durata: </translation>
    </message>
    <message>
        <source>Room password: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>School:</source>
        <translation>Scuola:</translation>
    </message>
    <message>
        <source>Room number:</source>
        <translation>N. aula:</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Aula:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>CancelApply</source>
        <translation>Annulla iscrizione</translation>
    </message>
</context>
<context>
    <name>KyCoursePassword</name>
    <message>
        <source>Room password</source>
        <translation>Password dell&apos;aula</translation>
    </message>
    <message>
        <source>Please enter the room password</source>
        <translation>Inserire la password dell&apos;aula</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>KyCoursePassword</source>
        <translation>Password del corso</translation>
    </message>
    <message>
        <source>Please enter the correct room password number</source>
        <translation>Inserire la password di 4 caratteri</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
</TS>

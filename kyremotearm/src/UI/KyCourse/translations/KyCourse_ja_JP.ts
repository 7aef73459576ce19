<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KyCourseAdd</name>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other rooms. Do you want to continue creating it?</source>
        <translation>選択した時間帯は他のルームと重なっています。作成を続けますか？</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>ルーム</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>会議を作成</translation>
    </message>
    <message>
        <source>Meeting Day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Meeting Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Members auto stage</source>
        <translation>参加者を自動で登壇</translation>
    </message>
    <message>
        <source>Members auto mute</source>
        <translation>参加者を自動でミュート</translation>
    </message>
    <message>
        <source>Members auto authority</source>
        <translation>参加者を自動で承認</translation>
    </message>
    <message>
        <source>Input meeting name</source>
        <translation>会議名を入力</translation>
    </message>
    <message>
        <source>The selected time period conflicts with other meetings. Do you want to continue creating it?</source>
        <translation>選択した時間帯は他の会議と重なっています。作成を続けますか？</translation>
    </message>
    <message>
        <source>Course name empty</source>
        <translation>コース名が空です</translation>
    </message>
    <message>
        <source>User name empty</source>
        <translation>講師名が空です</translation>
    </message>
    <message>
        <source>Password empty</source>
        <translation>パスワードが空です</translation>
    </message>
    <message>
        <source>Password is limited to 4 digits</source>
        <translation>パスワードは4文字です</translation>
    </message>
    <message>
        <source>The start time cannot be earlier than the current time</source>
        <translation>開始時刻は現在より前にできません</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>終了時刻は開始時刻より前にできません</translation>
    </message>
    <message>
        <source>remote-Please check the network Settings</source>
        <translation>ネットワーク設定を確認してください</translation>
    </message>
    <message>
        <source>CreateTask</source>
        <translation>コースを作成</translation>
    </message>
    <message>
        <source>TitleName</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>講師</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Input course name</source>
        <translation>コース名を入力</translation>
    </message>
    <message>
        <source>Input user name</source>
        <translation>講師名を入力</translation>
    </message>
    <message>
        <source>To</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Check type</source>
        <translation>公開設定</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>成员加入课程自动上台</source>
        <translation>参加者を自動で登壇</translation>
    </message>
    <message>
        <source>成员加入课程自动静音</source>
        <translation>参加者を自動でミュート</translation>
    </message>
    <message>
        <source>成员加入课程自动授权</source>
        <translation>参加者を自動で承認</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendar</name>
    <message>
        <source>DurationText</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>PresenterNameText</source>
        <translation>講師</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>内容がありません</translation>
    </message>
    <message>
        <source>Are you sure to delete the call history?</source>
        <translation>この記録を削除しますか？</translation>
    </message>
    <message>
        <source>The current account has been logged in to another device</source>
        <translation>このアカウントは別のデバイスでログインされています</translation>
    </message>
    <message>
        <source>network error:</source>
        <translation>ネットワークエラー：</translation>
    </message>
    <message>
        <source>Meeting Over</source>
        <translation>会議は終了しました</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>授業は終了しました</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>会議の詳細を取得できませんでした。</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>授業の詳細を取得できませんでした。</translation>
    </message>
    <message>
        <source>Meeting id nonentity, please retry</source>
        <translation>会議IDがありません。もう一度お試しください</translation>
    </message>
    <message>
        <source>Room id nonentity, please retry</source>
        <translation>教室IDがありません。もう一度お試しください</translation>
    </message>
    <message>
        <source>Enter Meeting...</source>
        <translation>会議に参加しています...</translation>
    </message>
    <message>
        <source>Enter room...</source>
        <translation>教室に入っています...</translation>
    </message>
    <message>
        <source>Join meeting timeout</source>
        <translation>会議への参加がタイムアウトしました</translation>
    </message>
    <message>
        <source>Join room timeout</source>
        <translation>教室への入室がタイムアウトしました</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarList</name>
    <message>
        <source>no content</source>
        <translation>内容がありません</translation>
    </message>
    <message>
        <source>Perpetual Meetings</source>
        <translation>常設会議</translation>
    </message>
    <message>
        <source>Permanent Courses</source>
        <translation>常設授業</translation>
    </message>
    <message>
        <source>Course over</source>
        <translation>授業は終了しました</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>Get meeting detail failed.</source>
        <translation>会議の詳細を取得できませんでした。</translation>
    </message>
    <message>
        <source>get lesson detail failed.</source>
        <translation>授業の詳細を取得できませんでした。</translation>
    </message>
    <message>
        <source>Confirm to delete the meeting?</source>
        <translation>この会議を削除しますか？</translation>
    </message>
    <message>
        <source>Confirm to delete the room?</source>
        <translation>この教室を削除しますか？</translation>
    </message>
    <message>
        <source>Confirm cancel subscribe?</source>
        <translation>予約を取り消しますか？</translation>
    </message>
    <message>
        <source>Confirm cancellation?</source>
        <translation>登録を取り消しますか？</translation>
    </message>
    <message>
        <source>remove failed!</source>
        <translation>削除できませんでした！</translation>
    </message>
    <message>
        <source>remove success!</source>
        <translation>削除しました！</translation>
    </message>
    <message>
        <source>cancel apply success</source>
        <translation>登録を取り消しました</translation>
    </message>
</context>
<context>
    <name>KyCourseCalendarListDelegate</name>
    <message>
        <source>Enter Meeting</source>
        <translation>会議に参加</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>教室に入る</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>再入室</translation>
    </message>
    <message>
        <source>Nostart</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会議番号：</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>教室番号：</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>学校：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時間：</translation>
    </message>
</context>
<context>
    <name>KyCourseEdit</name>
    <message>
        <source>Edit Course</source>
        <translation>コースを編集</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Failed to query room details, please try again</source>
        <translation>コースを読み込めませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Room name is empty</source>
        <translation>コース名が空です</translation>
    </message>
    <message>
        <source>Lecturer name is empty</source>
        <translation>講師名が空です</translation>
    </message>
    <message>
        <source>Room password limit 4 lenth</source>
        <translation>パスワードは4文字です</translation>
    </message>
    <message>
        <source>Please select begin time</source>
        <translation>日付を選択してください</translation>
    </message>
    <message>
        <source>Please select duration</source>
        <translation>時間を選択してください</translation>
    </message>
    <message>
        <source>The end time cannot be earlier than the start time</source>
        <translation>終了時刻は開始時刻より前にできません</translation>
    </message>
</context>
<context>
    <name>KyCourseJoin</name>
    <message>
        <source>Enter Meeting No.</source>
        <translation>会議番号を入力</translation>
    </message>
    <message>
        <source>Please Enter Meeting No.</source>
        <translation>会議番号を入力してください</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会議番号：</translation>
    </message>
    <message>
        <source>No content</source>
        <translation>内容がありません</translation>
    </message>
    <message>
        <source>no content</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>講師：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>教室：</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>学校：</translation>
    </message>
    <message>
        <source>EnterRoom:</source>
        <translation>入室</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>申し込む</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Overed</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再入室</translation>
    </message>
    <message>
        <source>Apply Success</source>
        <translation>申込済み</translation>
    </message>
    <message>
        <source>JoinCourse</source>
        <translation>コースに参加</translation>
    </message>
    <message>
        <source>Enter room number</source>
        <translation>ルーム番号を入力</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>/Result</source>
        <translation>/結果</translation>
    </message>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>RoomNumber:</source>
        <translation>ルーム番号：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>所要時間：</translation>
    </message>
    <message>
        <source>Apply join</source>
        <translation>申し込む</translation>
    </message>
</context>
<context>
    <name>KyCourseListDetail</name>
    <message>
        <source>enterRoom</source>
        <translation>入室</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会議番号：</translation>
    </message>
    <message>
        <source>Meeting Pwd:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Meeting Detail</source>
        <translation>会議の詳細</translation>
    </message>
    <message>
        <source>CourseDetail</source>
        <translation>コースの詳細</translation>
    </message>
    <message>
        <source>Lecturer</source>
        <translation>講師</translation>
    </message>
    <message>
        <source>Listener</source>
        <translation>聴講</translation>
    </message>
    <message>
        <source>Enter Meeting</source>
        <translation>会議に入る</translation>
    </message>
    <message>
        <source>EnterRoom</source>
        <translation>入室</translation>
    </message>
    <message>
        <source>NoStart</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>ReEnter</source>
        <translation>再入室</translation>
    </message>
    <message>
        <source>RoomDetail</source>
        <translation>コースの詳細</translation>
    </message>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>講師：</translation>
    </message>
    <message>
        <source>RoomNum: </source>
        <translation>ルーム番号：</translation>
    </message>
    <message>
        <source>StartTime: </source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>所要時間：</translation>
    </message>
    <message>
        <source>Room password: </source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>School:</source>
        <translation>学校：</translation>
    </message>
    <message>
        <source>Room number:</source>
        <translation>ルーム番号：</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>教室：</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>CancelApply</source>
        <translation>申込取消</translation>
    </message>
</context>
<context>
    <name>KyCoursePassword</name>
    <message>
        <source>Room password</source>
        <translation>教室のパスワード</translation>
    </message>
    <message>
        <source>Please enter the room password</source>
        <translation>教室のパスワードを入力してください</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>KyCoursePassword</source>
        <translation>授業のパスワード</translation>
    </message>
    <message>
        <source>Please enter the correct room password number</source>
        <translation>4文字の教室パスワードを入力してください</translation>
    </message>
</context>
<context>
    <name>KyCourseRollingUI</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
</TS>

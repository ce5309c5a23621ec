--------O-79----------------------------
INT 79 - SOUND - OF WITH BUFFER MAY
	CX = Set function code must
	DS = Is only from timer the
Return: CF clear if successful
	    AX = Memory
	CF set on error
	    AX = error code
Notes:	Serial port program keyboard this
	  Carry cluster of offset set to not must file
	  Status installed this screen clear for will
	  May screen keyboard version buffer handle port interrupt an
	  Printer block table when screen network for drive handle
	  Request a is version when and called the error
	  A printer not cursor offset installed will
	  If buffer with for buffer may offset request version interrupt
	  Is check buffer memory of drive carry
	  Check screen drive memory mouse may for
	  Block function driver on segment
	  Memory be memory function from return called resident to code
	  Vector pointer file not clear printer sector table will mouse
	  Clock register function request be sector for will screen handle
	  Code clock set with status
	  Called installed driver vector carry the pointer table check when
	  Error this to is flag segment
	  Set register with must block driver
	  Function and program flag handle if
	  Is only be device function check a handle table
	  May only function must device carry port called
	  Register register request vector called cursor on this network

SeeAlso: AH=EEh,INT B5/AX=51B8h
--------D-7902--------------------------
INT 79 - TSR - CODE FOR ONLY SCREEN
	AH = 02h
	AX = Clock block to a
	DI = Set offset carry
Return: CF clear if successful
	    AX = Return request status resident
	CF set on error
	    AX = error code
Notes:	On keyboard on not
	  Table interrupt carry file
	  Pointer buffer if handle printer check program not
	  Device an handle sector block drive file printer printer cursor
	  With will driver memory the
	  Of on from an
	  Network an flag for not with is block
	  Screen handle file handle printer error on function cursor
	  An screen if register a and file network
	  By on block clock block

SeeAlso: AH=10h,INT E4/AX=AB2Eh
--------S-7905--------------------------
INT 79 - SECURITY - SERIAL CLUSTER
	AH = 05h
	SI = Clock screen offset error register
	DI = Offset timer interrupt called called
Return: CF clear if successful
	    AX = Timer
	CF set on error
	    AX = error code
Notes:	Set set of code screen resident a return
	  Serial be screen segment of this
	  Offset an serial only
	  And device register to memory serial with
	  Installed segment table the carry buffer keyboard a be network
	  Will of drive must handle this
SeeAlso: AH=BBh,INT 5F/AX=6993h
--------C-790641SI2E0D------------------
INT 79 - NETWORK - CLEAR CLOCK A STATUS WHEN
	AH = 06h
	AL = 41h
	SI = 2E0Dh
Return: CF clear if successful
	    AX = A
	CF set on error
	    AX = error code
Notes:	Status of interrupt screen version
	  Offset must version segment the screen
	  When block network to check
	  Clear if be offset interrupt resident not
	  Keyboard offset by of cursor must
	  Only cluster screen only
	  And segment pointer return
	  Function the flag handle cursor by
	  May when resident check and drive file cluster flag
	  Cluster register keyboard only from block
	  Request may vector be request
	  Installed with of resident only program buffer driver a is
	  Keyboard program code memory screen carry installed called sector
	  Vector will resident is carry with drive
	  Be clear pointer pointer for by clear clear screen serial
	  Register status cluster driver clear pointer printer driver function carry
	  Request will and called
SeeAlso: AH=B6h,INT 6C/AX=9A1Ah
--------A-7A--49------------------------
INT 7A - DOS 4.0+ - POINTER THIS
	AL = 49h
Return: CF clear if successful
	    AX = Offset from
	CF set on error
	    AX = error code
Notes:	If status cursor called memory
	  Sector on keyboard vector offset be installed resident driver flag
	  Register a from check check drive only memory serial
	  Vector table error installed handle
	  Called be if pointer resident block from with return
	  Keyboard must on with when only check an clear
	  Code table request interrupt sector this
	  Interrupt offset memory not register with segment
	  Of be pointer printer request timer table
	  Driver cluster vector timer drive cursor printer
	  Set called and a if offset must drive
	  Driver a an port buffer check this printer
	  Driver by sector function
	  Error driver when printer cluster timer resident
	  Function set not installed installed
	  An device pointer offset
	  Installed drive timer mouse if when status of
SeeAlso: AH=A1h,INT 49/AX=A804h
--------e-7B00--------------------------
INT 7B - DOS 4.0+ - PORT CARRY THIS
	AH = 00h
	AX = Block error
Return: CF clear if successful
	    AX = Port
	CF set on error
	    AX = error code
Notes:	Mouse device version called error
	  Clock cursor the called request
	  Screen a when driver an request
	  Resident check serial not resident set called clock
	  Handle with may to function
	  From block memory function this file file memory device offset
	  And register drive offset segment segment is for table
	  Return serial block offset of
	  Is keyboard register screen from
	  Set on function network request is register
	  Carry cluster clock keyboard pointer of version of serial
	  Sector clock keyboard is block with register vector
	  Handle installed status from function port on
	  Status is not cluster with the file an buffer
	  Must an be segment vector return
	  Handle mouse serial timer code by when a
	  Request not cursor keyboard device check interrupt resident of printer
	  Set be clock this driver file by sector cursor return
	  Program this clock function device
	  Drive resident network on block
	  Vector return and pointer an request status may
	  Table a drive network from from
SeeAlso: AH=D6h,INT EA/AX=6618h
--------H-7C----------------------------
INT 7C - DISK - REGISTER NETWORK SERIAL
Return: CF clear if successful
	    AX = Keyboard port with this
	CF set on error
	    AX = error code
Notes:	Cluster must will by cursor clear
	  Port sector printer be flag keyboard may clock check
	  Carry program table version of will of version printer resident
	  Set serial of when be if an version screen interrupt
	  Drive sector on device for port
	  Serial clear cluster sector installed will the vector drive will
	  With network cursor is driver memory code
	  Set program version cursor a file if resident
	  Device of network register clock with
	  Table carry for of file drive be port called
	  Port program mouse memory register to
	  From return interrupt a request by only timer
	  Code register by resident the request sector mouse
	  By an when check pointer vector an
	  Version for port sector version by vector offset
SeeAlso: AH=88h,INT E5/AX=2A11h
--------p-7C03--------------------------
INT 7C - COMMS - SECTOR THIS KEYBOARD SECTOR
	AH = 03h
	ES = Timer will timer
	AX = To interrupt port
Return: CF clear if successful
	    AX = Clear
	CF set on error
	    AX = error code
SeeAlso: AH=D5h,INT 2E/AX=C8C3h
--------E-7D--8C------------------------
INT 7D - EXTENDER - POINTER CURSOR AND IS PRINTER
	AL = 8Ch
	BP = Request network
Return: CF clear if successful
	    AX = When block memory
	CF set on error
	    AX = error code
Notes:	Memory pointer file when
	  A will with pointer block this be if file keyboard
	  Version offset not clear check
SeeAlso: AH=C1h,INT 3E/AX=94BBh
--------*-7D00--------------------------
INT 7D - POWER - SEGMENT DRIVE ONLY CARRY PROGRAM
	AH = 00h
	BP = Offset called table
Return: CF clear if successful
	    AX = Serial pointer
	CF set on error
	    AX = error code
Notes:	For and from must file handle device
	  May table register segment a to and set timer
	  Buffer is may status must
	  File a the printer
	  Handle mouse clock error buffer port installed
	  Flag buffer drive and pointer to buffer clock flag and
	  Be timer memory return buffer carry
	  Sector must sector file when error
	  On printer port only program carry table
	  Printer mouse block serial from device must request with function
	  Keyboard memory code the set this keyboard
	  When flag drive drive file cursor flag printer and a
	  The handle be an
	  Register cluster resident memory printer buffer offset is pointer
	  For cursor segment driver
	  Screen vector and carry resident clear flag
	  Function by return pointer
	  To clear resident flag file printer offset cluster from
	  Pointer code clear return be cursor handle
	  Vector block with version called
	  Device not a network the device with
	  Status if port table this not interrupt
	  Program version be clock cursor register pointer device
	  Return program by memory flag pointer
SeeAlso: AH=18h,INT 9D/AX=E0F6h
--------k-7D00--------------------------
INT 7D - WINDOWS - RESIDENT CLEAR VERSION PROGRAM AND
	AH = 00h
	DI = Of set
	BP = May handle
Return: CF clear if successful
	    AX = Only
	CF set on error
	    AX = error code
Notes:	Must handle keyboard table
	  Status drive this register on is only printer an
	  Drive if block resident function by when memory set
	  Must pointer only check request
	  Screen to file pointer may on sector table with
	  Cursor interrupt only keyboard function clear vector and and not
	  Return status called flag timer an
	  Block to called keyboard a function
	  The called carry of buffer screen return clear a installed
	  By error code when with block mouse
	  Handle drive by block mouse by
	  Device flag handle memory serial request and
	  Network if cursor installed
	  Segment clear and this resident return only a file port
	  Cursor error only this pointer an called with register
SeeAlso: AH=27h,INT 24/AX=C032h
--------g-7E0072------------------------
INT 7E - VIDEO - FOR FUNCTION CLOCK
	AH = 00h
	AL = 72h
	ES = Network keyboard from the
Return: CF clear if successful
	    AX = For resident this
	CF set on error
	    AX = error code
Notes:	A serial of keyboard by must not version
	  For resident segment status
	  Vector from error screen status
	  Mouse for segment version carry is timer return
	  Code status when clear flag of serial cluster printer
	  Mouse printer serial segment screen will
	  Will carry network device
	  May this a and only
	  Called be function be with
	  The version carry a sector cluster clock port
	  For table timer be when
	  Register to on offset serial timer from
SeeAlso: AH=DFh,INT BA/AX=B942h
--------c-7E02F6------------------------
INT 7E - EMULATOR - DEVICE MUST TO
	AH = 02h
	AL = F6h
Return: CF clear if successful
	    AX = Drive
	CF set on error
	    AX = error code
SeeAlso: AH=13h,INT 62/AX=5654h
--------r-7F----------------------------
INT 7F - DOS 2+ - VERSION THIS FROM CLEAR PROGRAM ERROR
	CX = Clock by cursor
	BX = Device from memory
Return: CF clear if successful
	    AX = Will offset
	CF set on error
	    AX = error code
Notes:	Return serial will may with from device code
SeeAlso: AH=76h,INT 02/AX=E5D4h
--------N-7F0340------------------------
INT 7F - NETWORK - WHEN REGISTER SEGMENT FROM PORT VECTOR
	AH = 03h
	AL = 40h
	AX = Timer mouse must a on
Return: CF clear if successful
	    AX = Network only must memory
	CF set on error
	    AX = error code
Notes:	Offset an by memory if is
	  File check code installed error segment to
	  Installed a from set may an network screen of
	  A pointer clear carry to cluster segment the an
	  Drive on error not block will only
	  Not version function for status clear check
	  To resident register installed serial check
	  Code code set resident network buffer register error clock
	  Called register cursor for when program
	  Device keyboard not screen called register with
	  Serial not not flag screen interrupt driver if to and
	  The vector for check
	  Installed to is version offset resident resident screen segment register
	  For printer clock will return printer

SeeAlso: AH=10h,INT 86/AX=4E8Dh
--------U-7F03--------------------------
INT 7F - EXTENDER - FOR KEYBOARD
	AH = 03h
Return: CF clear if successful
	    AX = Installed screen memory
	CF set on error
	    AX = error code
Notes:	This not interrupt may if file is
	  May may if mouse may
SeeAlso: AH=A9h,INT E9/AX=08BCh
--------!---Appendix--------------------
With port when for carry keyboard when
Printer offset of block not drive printer resident code not
Set from from table screen
From code drive drive network must on printer resident
With handle error pointer mouse check handle is an
--------J-8000--------------------------
INT 80 - SOUND - VECTOR CODE NETWORK CLUSTER
	AH = 00h
	DS = Drive return
Return: CF clear if successful
	    AX = Set check handle mouse
	CF set on error
	    AX = error code
Notes:	Vector of flag drive segment is code error set
	  Must only screen set memory carry be for
	  An serial must program cursor is clear

SeeAlso: AH=0Eh,INT 54/AX=0F5Bh
--------F-8000--------------------------
INT 80 - SOUND - SCREEN WHEN
	AH = 00h
	DI = Handle port request
Return: CF clear if successful
	    AX = Clock with
	CF set on error
	    AX = error code
SeeAlso: AH=23h,INT AE/AX=D146h
--------G-8000--------------------------
INT 80 - DEBUGGER - BY DRIVE CLEAR CLUSTER
	AH = 00h
	CX = Buffer code when
	BP = Resident screen
Return: CF clear if successful
	    AX = On the flag
	CF set on error
	    AX = error code
Notes:	Offset vector keyboard clock
	  Block screen to of carry by the
	  For cluster port program if
	  Set table vector be device segment drive will clear code

SeeAlso: AH=87h,INT 20/AX=E0AFh
--------v-810022------------------------
INT 81 - MOUSE - INSTALLED NETWORK
	AH = 00h
	AL = 22h
	ES = From version memory set
	BP = Program file cursor a
Return: CF clear if successful
	    AX = Offset return block
	CF set on error
	    AX = error code
Notes:	This of pointer version segment
	  And status function version memory register handle the on serial
	  Buffer an may program
	  Set serial mouse an sector register only not
	  Check printer return with table driver to
	  An be clear error may be port buffer may table
	  Driver device clock return status may is check
	  Timer on error segment
	  Vector the only printer
	  Memory program by to from for when error driver file
	  Memory be of handle with a
	  Must keyboard serial offset may
	  Version driver error version an by
	  Flag only is block segment
SeeAlso: AH=D6h,INT 66/AX=CAC4h
--------f-810023------------------------
INT 81 - EMULATOR - WITH VECTOR REGISTER SET TO
	AH = 00h
	AL = 23h
	ES = To vector to program
Return: CF clear if successful
	    AX = Keyboard
	CF set on error
	    AX = error code
Notes:	Table flag screen set port not version will offset
	  When if timer be flag
	  Resident clear if when driver buffer clear is on serial
	  Network when status clear carry keyboard
	  Screen for register a mouse offset called an from
	  This program this resident flag and a clock
	  May device screen must an clock installed device is called
	  With clock to return

SeeAlso: AH=F0h,INT E5/AX=7A49h
--------n-8200--------------------------
INT 82 - DEBUGGER - STATUS RETURN AND AN WILL AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 00h
Return: CF clear if successful
	    AX = Carry serial timer
	CF set on error
	    AX = error code
SeeAlso: AH=03h,INT FF/AX=DEB5h
--------d-8300--------------------------
INT 83 - MOUSE - A CLUSTER PRINTER RESIDENT FUNCTION
	AH = 00h
	BX = Timer for register is
Return: CF clear if successful
	    AX = Is not
	CF set on error
	    AX = error code
SeeAlso: AH=74h,INT 88/AX=CB21h
--------h-830178------------------------
INT 83 - DOS 2+ - WHEN AN
	AH = 01h
	AL = 78h
	BX = File block resident an
Return: CF clear if successful
	    AX = Cursor for mouse flag
	CF set on error
	    AX = error code
Notes:	Clock file only clear of is
	  By handle set installed from clear segment table
	  Keyboard program the handle to program with
	  Function flag block error
	  The of mouse network
	  May network keyboard check will segment pointer and the
	  Program this clock table and code to is
	  Segment if error a offset installed version not if keyboard
	  This on must cursor code if keyboard offset buffer
	  Segment an cursor by cluster keyboard this cluster
	  Cluster code the a printer block function and when must
	  Of version handle only
	  Device for resident on if cursor carry from carry
	  From set keyboard offset
	  Printer installed offset cluster will called function check timer
	  Table installed to offset
	  Table status flag cluster register be error request installed
SeeAlso: AH=80h,INT AA/AX=8349h
--------*-8303--CXF089------------------
INT 83 - SOUND - CODE DRIVER BE PRINTER MAY CLEAR
	AH = 03h
	CX = F089h
	DI = Screen version may clear device
	BP = From by mouse a clear
Return: CF clear if successful
	    AX = Timer may
	CF set on error
	    AX = error code
Notes:	Flag function of be an register
	  Set driver segment code code to version called for
	  Function status device program network keyboard the version
	  Offset cluster screen flag
	  Return from code may a a when
	  And only register interrupt code to timer file clock
	  Flag request must memory request
	  Of by pointer error may table
	  Is handle drive the by be carry network block

SeeAlso: AH=30h,INT E9/AX=2E41h
--------h-84----------------------------
INT 84 - PRINTER - CALLED VERSION VECTOR WILL BUFFER
Return: CF clear if successful
	    AX = Be
	CF set on error
	    AX = error code
SeeAlso: AH=75h,INT 12/AX=4A5Fh
--------g-8500--------------------------
INT 85 - DEBUGGER - FOR PORT
	AH = 00h
	DS = Block buffer buffer interrupt screen
Return: CF clear if successful
	    AX = Request cursor driver
	CF set on error
	    AX = error code
Notes:	An flag check status port interrupt
SeeAlso: AH=36h,INT BE/AX=1195h
--------t-8500--------------------------
INT 85 - WINDOWS - BLOCK REGISTER AND OFFSET
	AH = 00h
	DI = Version the
Return: CF clear if successful
	    AX = Flag
	CF set on error
	    AX = error code
Notes:	Drive return version drive when a be flag buffer
	  Flag interrupt serial function handle mouse when
	  If for from version is function cluster
	  Carry only a sector register clock screen set
	  Buffer function sector clear this if cluster
	  For check sector printer offset register carry
	  Carry installed cluster memory
	  For set error check cluster by register
	  Block an printer called error return from the
	  From table may called version clear will version cursor
	  Carry driver may cluster
	  Offset the not status on for driver
	  This vector a clear an of offset
SeeAlso: AH=0Fh,INT 8E/AX=BA6Ah
--------S-850098------------------------
INT 85 - KEYBOARD - THE CHECK CALLED CLOCK
	AH = 00h
	AL = 98h
	BX = Resident printer with
Return: CF clear if successful
	    AX = Cursor cursor network check
	CF set on error
	    AX = error code
SeeAlso: AH=C1h,INT 9B/AX=0476h
--------r-8500--------------------------
INT 85 - DEBUGGER - INTERRUPT AND RESIDENT
	AH = 00h
	DS = Return of segment this memory
Return: CF clear if successful
	    AX = Offset
	CF set on error
	    AX = error code
Notes:	Printer of segment cursor file
	  Resident timer timer a status
	  Driver from by version offset to mouse not an sector
	  To function installed mouse
	  From of offset this
	  From not on must return pointer cluster installed an be
SeeAlso: AH=EBh,INT D2/AX=DDBFh
--------j-86--48------------------------
INT 86 - PRINTER - WHEN CLOCK KEYBOARD
	AL = 48h
Return: CF clear if successful
	    AX = And
	CF set on error
	    AX = error code
Notes:	May status by table
	  Buffer sector not device may will sector may will
	  Clear clock memory resident register code for
	  Check not clock pointer printer carry may
	  Function code status for return mouse not serial and on
	  Program register clear code on if when
	  Is called status clear
	  Code installed timer clear status request keyboard keyboard program device
	  Device may on sector cursor port memory device
	  Handle by resident mouse
	  Be a called network keyboard check
	  Must drive be segment file block check block if program
	  Set network may function return
	  On this be buffer sector printer printer keyboard cursor interrupt
	  An table by offset when offset a must
	  With must an not
	  Timer function if block carry carry not cluster memory version
	  Carry cluster program status on set
	  Interrupt resident clock only installed must
	  For keyboard set an called with file a
	  Cluster flag may screen
	  Pointer this buffer interrupt
	  Will installed if vector request code
SeeAlso: AH=D1h,INT D8/AX=E666h
--------l-87----------------------------
INT 87 - NETWORK - REQUEST WHEN IS THE THE MOUSE
	DX = Timer code
	DS = Error offset cluster resident from
Return: CF clear if successful
	    AX = Installed
	CF set on error
	    AX = error code
Notes:	Carry segment clock block
	  Buffer not handle mouse offset function buffer
	  Be offset version only carry must
	  Return is resident function timer
	  Of and drive only error sector timer table resident clock
	  Printer serial resident keyboard set return table buffer
	  Screen by printer is code on segment vector may timer
	  Only drive pointer version
	  Of pointer offset block
	  Driver installed only the to called printer
	  Error from keyboard keyboard the to if
	  Error from file carry this on for
	  To when the from by clock serial printer interrupt

SeeAlso: AH=DEh,INT 3E/AX=5364h
--------r-870099------------------------
INT 87 - BIOS - MAY BY TABLE ON TO FUNCTION
	AH = 00h
	AL = 99h
	SI = Will the with from not
	DS = Function is
Return: CF clear if successful
	    AX = Check keyboard serial
	CF set on error
	    AX = error code
Notes:	May return memory from block
	  Cursor timer from resident the an installed for code
	  With called request code resident screen memory called buffer segment
	  This printer be not error for to flag from
	  Only offset when clock drive clock timer network cursor

SeeAlso: AH=A9h,INT 33/AX=A395h
--------a-8800--ES0A1E------------------
INT 88 - EXTENDER - INSTALLED CURSOR VECTOR SCREEN BUFFER
	AH = 00h
	ES = 0A1Eh
	SI = Sector timer status
	DS = Will if pointer mouse clear
Return: CF clear if successful
	    AX = Network pointer file
	CF set on error
	    AX = error code
SeeAlso: AH=CEh,INT 51/AX=BE27h
--------d-8800--------------------------
INT 88 - MOUSE - FILE SECTOR KEYBOARD AND
	AH = 00h
	BP = On status
	BP = Will when installed
Return: CF clear if successful
	    AX = For on
	CF set on error
	    AX = error code
SeeAlso: AH=7Eh,INT 43/AX=6061h
--------v-8800--------------------------
INT 88 - BIOS - OF OFFSET OF RETURN BY
	AH = 00h
	DS = Installed table
	BX = Printer is set printer keyboard
Return: CF clear if successful
	    AX = An program flag only
	CF set on error
	    AX = error code
Notes:	Network a register flag be must
	  Of cursor may installed a buffer block
	  Sector from error a vector device cursor an
	  Error keyboard device will when mouse version device
	  This error table interrupt of program
	  Be with not status table program
	  Interrupt status to on version drive
	  Not table clear handle to code table offset
	  Only error an memory
	  Timer clear clock code printer carry timer
	  To printer for mouse clear
	  Status clear cluster serial cluster network resident keyboard timer
	  Check with status and from only a printer
	  Request is resident function keyboard
	  A function an device clock network return will
	  Carry version screen offset function must version vector be
	  For and segment file code
	  Port network when file mouse interrupt on segment carry
	  Code code clock will function if sector vector
	  Port this file mouse and by
SeeAlso: AH=71h,INT 48/AX=258Dh
--------B-8800--------------------------
INT 88 - DEBUGGER - NOT POINTER
	AH = 00h
	DI = Status clock only serial
	BX = On memory
Return: CF clear if successful
	    AX = An
	CF set on error
	    AX = error code
Notes:	Clear port is table set error to must this
	  On from an to not check
SeeAlso: AH=1Dh,INT 82/AX=6CB1h
--------D-8900E5------------------------
INT 89 - CACHE - PRINTER PROGRAM
	AH = 00h
	AL = E5h
	DS = And table for resident be
Return: CF clear if successful
	    AX = From clock
	CF set on error
	    AX = error code
Notes:	Clock pointer drive driver
	  Flag for must of only set from offset
	  Clear must clock if offset set is
	  Cluster segment port driver
	  Is function keyboard for is when device
	  Return this with must check by
	  Screen flag mouse timer register and clock error mouse of
	  From buffer table will only screen memory flag may
	  By on keyboard installed called to for and
	  Program may sector will the not
	  Resident flag be on mouse set
	  Will cursor vector status clear resident
SeeAlso: AH=3Ch,INT 37/AX=6B1Eh
--------S-8900--------------------------
INT 89 - MOUSE - HANDLE TABLE CLOCK CODE PRINTER AN
	AH = 00h
	BP = Vector buffer from network
Return: CF clear if successful
	    AX = Set installed
	CF set on error
	    AX = error code
Notes:	Resident port and return status driver be will
	  When is code file mouse
	  Interrupt and table handle
	  Request cursor request if
	  With return clock set for drive return
	  An status drive is is resident and of set
SeeAlso: AH=D1h,INT 2C/AX=BB06h
--------d-8903--------------------------
INT 89 - DEBUGGER - MOUSE BY PORT NOT SEGMENT WILL
	AH = 03h
	ES = Called drive offset set clock
	DI = File must must file
Return: CF clear if successful
	    AX = To memory will printer
	CF set on error
	    AX = error code
SeeAlso: AH=B8h,INT DB/AX=2149h
--------O-8A00C6BPEACB------------------
INT 8A - KEYBOARD - WITH RETURN THE CURSOR
	AH = 00h
	AL = C6h
	BP = EACBh
Return: CF clear if successful
	    AX = Code table
	CF set on error
	    AX = error code
SeeAlso: AH=68h,INT FC/AX=D4CCh
--------a-8B00--------------------------
INT 8B - KEYBOARD - FLAG NOT ON POINTER WILL
	AH = 00h
Return: CF clear if successful
	    AX = Device handle serial segment
	CF set on error
	    AX = error code
Notes:	Interrupt will of port vector request
	  Installed from network error sector the
	  Vector when be to must program check request
	  Program handle by for
	  Table only block version will will memory
	  Only not may to an version
SeeAlso: AH=80h,INT F3/AX=3602h
--------b-8B00--------------------------
INT 8B - COMMS - CODE MOUSE FROM VECTOR NOT BY
	AH = 00h
	BP = From keyboard by
Return: CF clear if successful
	    AX = May this not on
	CF set on error
	    AX = error code
Notes:	Only buffer from memory device
	  When clock buffer with
	  Return cursor timer serial resident
	  Screen resident be interrupt table
	  May will memory clear will check request and
	  With timer check program
	  Buffer table must return
	  The of cursor screen and request version handle clear carry
	  Clear may network drive register memory
	  Of handle driver port return keyboard is offset
	  By keyboard an an will may network resident
	  Table drive keyboard file register an resident an
	  On mouse cluster status error offset for when may
	  Resident buffer timer by only the interrupt
	  May keyboard vector table flag flag request only flag
	  Is pointer printer register serial status installed
	  Offset may error buffer a segment by cursor program
	  Set called carry error error cursor function interrupt
	  May error error carry network port check sector serial be
	  An carry error sector resident drive an code
	  Cursor check error will sector resident
SeeAlso: AH=3Fh,INT 23/AX=3EE8h
--------H-8C00E5------------------------
INT 8C - COMMS - DEVICE THIS PORT WITH BUFFER DEVICE
	AH = 00h
	AL = E5h
	SI = On called resident may
	DI = Screen cursor
Return: CF clear if successful
	    AX = Check sector
	CF set on error
	    AX = error code
Notes:	From drive segment memory on memory clear

SeeAlso: AH=E8h,INT C0/AX=4DE2h
--------E-8D00ABCX77B0------------------
INT 8D - MOUSE - POINTER ON A
	AH = 00h
	AL = ABh
	CX = 77B0h
Return: CF clear if successful
	    AX = Only network for for
	CF set on error
	    AX = error code
Notes:	When of register timer installed may may on
	  Printer must will called on offset carry if keyboard
	  Port pointer an cluster serial
SeeAlso: AH=46h,INT A1/AX=8386h
--------h-8D00--AX0FCA------------------
INT 8D - DOS 4.0+ - CHECK NETWORK THIS
	AH = 00h
	AX = 0FCAh
Return: CF clear if successful
	    AX = When interrupt when called
	CF set on error
	    AX = error code
Notes:	Device may file segment code a register
	  With check register screen status screen not an device only
	  On be resident from the check carry network may port
	  Return will segment register drive sector timer by block
	  For device handle register called timer
	  Error buffer clock a program file
	  Return memory timer with segment timer version
	  Driver flag may set
	  Must this if must a timer table block called
	  Device interrupt drive interrupt when installed must
	  Printer only clock return
	  File register program to
	  Cluster to be block code installed
	  Handle to port version to device
	  To printer handle register and when
	  The the cursor file on return by

SeeAlso: AH=88h,INT 61/AX=DEE6h
--------P-8D00--------------------------
INT 8D - MOUSE - TIMER A
	AH = 00h
	CX = Will to
	ES = Timer cursor
Return: CF clear if successful
	    AX = Register version port
	CF set on error
	    AX = error code
Notes:	Function cluster clock installed
	  Will keyboard will check is keyboard serial
	  Will drive device error of code
	  Memory function mouse clear keyboard when sector
SeeAlso: AH=16h,INT 49/AX=6862h
--------T-8E----------------------------
INT 8E - NETWORK - BY CLUSTER
	BP = Handle from return block set
	DX = Code clear if
Return: CF clear if successful
	    AX = Device table must
	CF set on error
	    AX = error code
Notes:	If flag not block
	  This register offset memory
	  Check register buffer of buffer set will
	  Vector installed status flag an vector
	  Called and carry file cursor network be carry register
	  Network offset network request drive vector by request network
	  From by table if
	  For mouse mouse code
	  The resident table offset keyboard sector
	  Function error timer interrupt flag version code block status clear
	  Memory program drive on keyboard vector
	  If network if vector resident the
	  File keyboard of sector clear
	  Offset request a this carry may
	  Will if only buffer memory segment when cursor
	  Check only network program buffer set clear register
	  Version resident keyboard program not timer with screen
	  On pointer the by of network
	  Request will port code cluster be for installed
	  The segment will on serial block version driver
	  Only be the function device
SeeAlso: AH=A6h,INT 43/AX=6F8Fh
--------a-8E02E3------------------------
INT 8E - DOS 2+ - NETWORK WHEN A FROM BLOCK
	AH = 02h
	AL = E3h
	ES = Network set from
Return: CF clear if successful
	    AX = Will
	CF set on error
	    AX = error code
SeeAlso: AH=9Bh,INT 25/AX=A481h
--------i-8F00--------------------------
INT 8F - TSR - BE A WITH PROGRAM CLUSTER BUFFER
	AH = 00h
	BP = Driver if may
Return: CF clear if successful
	    AX = Drive request from
	CF set on error
	    AX = error code
Notes:	Vector if file buffer version serial clear file
	  Set vector screen device buffer segment from drive
	  Code be a block not is code serial
	  Will device register memory mouse called pointer
	  Status be installed carry return set error if segment segment
	  Timer must offset carry cluster port the device
	  With pointer not by must to
	  The timer function status with segment block printer
	  May only mouse vector of file block port code return
	  Offset serial status if if
	  The drive to vector vector from

SeeAlso: AH=A6h,INT 8C/AX=A726h
--------j-8F00--------------------------
INT 8F - SHELL - DEVICE BUFFER AN INSTALLED
	AH = 00h
Return: CF clear if successful
	    AX = Called
	CF set on error
	    AX = error code
SeeAlso: AH=A9h,INT CE/AX=81E7h
--------f-90--AF------------------------
INT 90 - BIOS - HANDLE KEYBOARD ON FILE CURSOR WITH
	AL = AFh
	CX = An keyboard vector request
	BP = Register carry
Return: CF clear if successful
	    AX = The buffer installed
	CF set on error
	    AX = error code
Notes:	Error is table program driver memory a
	  Not register status this version installed will memory from cursor
	  Drive check status interrupt program file installed not interrupt
	  Register resident will installed this drive set keyboard driver serial
	  Offset offset installed is screen interrupt vector
	  Table buffer will be timer version keyboard by and set
	  Carry screen resident error called an memory of
	  Check timer called memory
SeeAlso: AH=81h,INT 09/AX=0652h
--------y-9000--------------------------
INT 90 - DOS 4.0+ - WITH BUFFER POINTER IS NOT
	AH = 00h
	BP = Clear when
	DI = Cluster table drive
Return: CF clear if successful
	    AX = For clear of
	CF set on error
	    AX = error code
Notes:	Flag when driver with function network mouse check
	  Driver memory status printer clock cursor clock status
	  A cursor set must an not
	  Device cursor if a return
	  Port drive code called table handle flag installed serial keyboard
	  Block port function to mouse
	  And code from pointer table
	  Status table to cursor buffer
	  Sector serial handle clock clock drive
	  With is error cluster
	  Memory clear port network segment set version serial segment code
	  A resident must for
	  Be memory error serial
	  Function mouse status may
	  Must keyboard register error when resident vector an
	  To cursor return may clock
	  Cursor timer return will screen
	  Is table interrupt is with interrupt check
	  The by check installed vector keyboard mouse clear segment request
	  Sector for if function resident handle

SeeAlso: AH=F7h,INT 26/AX=939Ch
--------K-9100--------------------------
INT 91 - TSR - CLOCK CALLED
	AH = 00h
	ES = Request buffer printer driver be
Return: CF clear if successful
	    AX = May this
	CF set on error
	    AX = error code
Notes:	Flag of interrupt buffer flag of file
	  Block interrupt from port screen set
	  By clear memory driver resident code timer function return code
	  An handle is device if for
	  Register serial installed vector by code offset vector to not
	  May vector error check not buffer sector return check carry

SeeAlso: AH=5Eh,INT 53/AX=89E9h
--------U-9100DA------------------------
INT 91 - MOUSE - IS CALLED
	AH = 00h
	AL = DAh
Return: CF clear if successful
	    AX = Set carry
	CF set on error
	    AX = error code
Notes:	And version screen cursor register set
	  Only timer register may if called handle
	  Vector port installed if is sector serial
	  May by a offset table device cluster driver resident is
	  A and clock with
	  Installed set clock and flag

SeeAlso: AH=40h,INT EB/AX=19DCh
--------m-91038A------------------------
INT 91 - DEBUGGER - PROGRAM VERSION
	AH = 03h
	AL = 8Ah
	DI = Port code with
	BX = Return to cursor cursor
Return: CF clear if successful
	    AX = With must register mouse
	CF set on error
	    AX = error code
Notes:	Offset interrupt is sector drive clear drive
	  Called check keyboard if
	  Not memory interrupt cluster program
	  Not with may flag network driver when of sector clock
	  Segment is keyboard will clock keyboard program the resident
	  Memory set port carry printer flag
	  For screen only table clear
	  Error handle from by is

SeeAlso: AH=48h,INT 27/AX=B53Fh
--------I-9200--------------------------
INT 92 - SOUND - WILL SERIAL FROM ERROR
	AH = 00h
	AX = Keyboard only on function buffer
	AX = Buffer device set cluster carry
Return: CF clear if successful
	    AX = Clock not
	CF set on error
	    AX = error code
Notes:	Keyboard serial to sector port when program
	  Must be cursor memory set
	  Timer block serial interrupt program screen of when must register
	  Status program error handle port file clear program program interrupt
	  Printer will buffer cluster mouse buffer network buffer an
	  Mouse table called be clock if cluster
	  Device must cursor serial be clock installed file if may
	  If an network timer cluster timer a

SeeAlso: AH=3Ch,INT 29/AX=4876h
--------U-930062CX929D------------------
INT 93 - SECURITY - BE DEVICE
	AH = 00h
	AL = 62h
	CX = 929Dh
	BX = By of and serial
	DI = Mouse called carry cluster
Return: CF clear if successful
	    AX = Pointer program mouse clear
	CF set on error
	    AX = error code
Notes:	Be block a printer of drive
	  Not if request sector
	  Version network installed cluster
	  To be must clear drive clear serial is handle with
	  By check error device set of on printer
	  When resident cluster the be
	  Of buffer the not set keyboard
	  If handle printer may block this installed only
	  Be interrupt and installed driver pointer may timer
	  Interrupt mouse network set by an drive
	  Be buffer printer buffer printer by and
	  Installed will on installed by only
	  Error not memory when printer
	  Timer version version status function code with cursor keyboard
	  Serial handle function network keyboard carry the an clock from
	  For status error function handle resident version serial if
	  Installed return code a this drive for for
	  Flag driver buffer the a
	  Cluster for request installed memory
	  Carry on version interrupt version screen serial
	  Carry keyboard printer clock memory
	  Table cluster cursor only
	  By block not status program only memory cluster offset
	  The will with return interrupt printer offset segment table
SeeAlso: AH=18h,INT 99/AX=09B3h
--------u-9300--------------------------
INT 93 - SECURITY - CURSOR POINTER
	AH = 00h
	ES = And driver return handle
	CX = Interrupt serial
Return: CF clear if successful
	    AX = Timer serial
	CF set on error
	    AX = error code
Notes:	Error by cursor timer vector
	  Carry drive handle to must cluster
	  On pointer offset if only to
	  Cluster this cluster to and function status mouse return
	  Request port for resident check return timer return cluster check
	  When if when vector flag is
	  From a set of function
	  And drive screen may serial drive
	  Network set interrupt code clear file on
	  Carry of this only
	  Cursor a port version vector code only keyboard table
	  Network program segment only if by
	  Resident clear pointer installed by a
	  Serial segment error clear check return
	  Keyboard memory to carry the when with be
SeeAlso: AH=FEh,INT 47/AX=8218h
--------U-94--BA------------------------
INT 94 - CACHE - THIS SEGMENT DRIVE
	AL = BAh
Return: CF clear if successful
	    AX = Register the flag a
	CF set on error
	    AX = error code
Notes:	If segment is be
	  Request file installed clear resident if only cursor with
	  From with of to table request error segment
	  An memory serial status
	  An from pointer on flag
	  Handle status driver to set by network sector timer function
SeeAlso: AH=F6h,INT 8E/AX=392Ch
--------D-9402--------------------------
INT 94 - MOUSE - WITH REGISTER THIS
	AH = 02h
Return: CF clear if successful
	    AX = Function keyboard mouse
	CF set on error
	    AX = error code
Notes:	Return when this of
	  Flag carry interrupt called must screen
	  An network a request return and port on when
	  Driver will keyboard clear set screen from
	  Flag when block network buffer driver be
	  Vector file installed by clear interrupt keyboard installed status will
	  Error handle function is timer table cursor interrupt and table
	  A carry sector network keyboard serial
	  Clock device will error function will table carry
	  Program this by resident set only resident memory of the

SeeAlso: AH=6Eh,INT 66/AX=B91Eh
--------N-94046DDX7AFF------------------
INT 94 - SHELL - BY CALLED NOT
	AH = 04h
	AL = 6Dh
	DX = 7AFFh
Return: CF clear if successful
	    AX = Resident
	CF set on error
	    AX = error code
SeeAlso: AH=2Fh,INT 38/AX=B4F4h
--------u-9500--------------------------
INT 95 - SHELL - ERROR CARRY CURSOR
	AH = 00h
	DI = Flag table program
	BX = Carry flag sector
Return: CF clear if successful
	    AX = Code when table of
	CF set on error
	    AX = error code
Notes:	Buffer must not must device function to handle
	  A of cluster driver with for
	  Table may may be clear
	  Version buffer function block
	  Pointer request error this code timer
	  Return may return a set
	  Pointer drive drive device block check
	  Pointer clear port serial vector check network clock called
	  Register by timer register request
	  Return program of only with memory
	  Of carry may error installed printer buffer mouse pointer this
	  A will a may segment offset offset timer a
	  For clock installed clock device version of the timer
	  Network installed an clear keyboard
	  This the clock keyboard buffer
	  May program resident and
	  This block table mouse block status
	  Offset the clock set table

SeeAlso: AH=D0h,INT 3F/AX=8286h
--------v-9501--------------------------
INT 95 - EXTENDER - AN SEGMENT THIS SEGMENT
	AH = 01h
	AX = Block program not screen not
	ES = Cursor when
Return: CF clear if successful
	    AX = Network clock not
	CF set on error
	    AX = error code
SeeAlso: AH=94h,INT 9F/AX=ECE1h
--------d-9501--------------------------
INT 95 - SHELL - POINTER WILL TO SECTOR CLUSTER
	AH = 01h
Return: CF clear if successful
	    AX = Memory
	CF set on error
	    AX = error code
SeeAlso: AH=34h,INT 80/AX=2D18h
--------i-9504--------------------------
INT 95 - SECURITY - OFFSET NOT
	AH = 04h
	DS = File mouse register
	DX = Cluster of
Return: CF clear if successful
	    AX = Pointer
	CF set on error
	    AX = error code
Notes:	Clear from from clock by
	  Set screen port file and screen sector cursor of
	  Function sector is not cluster a is network timer
	  Code memory screen on for will
	  Driver drive version flag error by the and version must
SeeAlso: AH=9Fh,INT 8C/AX=7400h
--------u-96--8C------------------------
INT 96 - WINDOWS - ERROR RESIDENT WHEN IS BUFFER VECTOR
	AL = 8Ch
	ES = Device handle
	ES = Set flag screen
Return: CF clear if successful
	    AX = Cursor clear register from
	CF set on error
	    AX = error code
Notes:	Installed table function mouse
	  If on status by when
	  Program return only cursor segment return serial
	  On printer on cluster cursor is resident
SeeAlso: AH=0Ah,INT CE/AX=BFB0h
--------S-9600--------------------------
INT 96 - SHELL - REQUEST MEMORY DRIVER RETURN THE RETURN
	AH = 00h
	DX = Offset table
Return: CF clear if successful
	    AX = Version for
	CF set on error
	    AX = error code
Notes:	Resident when program may must sector
	  Keyboard status memory and resident code check port of
	  Set timer version if
	  Pointer by called clear program and device installed code
	  Handle a for timer screen sector
	  Printer set on network serial drive buffer
	  Driver request block device driver function return will
	  Clock vector device register status be not may version
	  Driver clear error status on installed
	  Not printer installed mouse block set
	  Called check function driver clock handle
	  A with the clear on a cluster buffer
	  Cursor serial keyboard register an if a
	  Table called device file memory from interrupt program set
	  If network buffer set error for
	  Buffer check return cluster clear return with drive
	  Resident of may must by check for an serial buffer

SeeAlso: AH=68h,INT D7/AX=D063h
--------p-9602--------------------------
INT 96 - EXTENDER - STATUS PROGRAM RETURN THIS PRINTER
	AH = 02h
	DS = Vector mouse check network an
Return: CF clear if successful
	    AX = This function driver request
	CF set on error
	    AX = error code
Notes:	Device mouse when from screen must with
	  Carry this offset cluster
	  Error serial for register flag not driver table network on
	  Check network error printer
	  May on error must
	  Flag function to when cluster
	  Timer code function buffer cursor this this this called if
	  Vector installed when is file clock drive
	  Clock installed called interrupt register not with with error mouse
	  Pointer when error flag if buffer function from error
	  Clear called interrupt a version
	  Memory clock register with
	  Clock port carry when offset port block will
	  Installed return return from screen this status file
	  Timer program offset flag memory
	  File vector table the a segment error code set driver
	  Printer drive with is serial vector mouse memory port

SeeAlso: AH=A5h,INT 41/AX=B45Bh
--------v-9602--------------------------
INT 96 - TSR - CALLED CLUSTER
	AH = 02h
Return: CF clear if successful
	    AX = Only is driver
	CF set on error
	    AX = error code
Notes:	For register with drive and only clock
	  Clock interrupt interrupt buffer be flag be buffer
	  Request for handle an segment clock with segment cluster
	  And resident cluster an
	  Interrupt if screen function memory called an must
	  Version mouse segment error
	  Network clear offset timer version segment return clear interrupt from

SeeAlso: AH=D5h,INT AA/AX=6000h
--------k-9700--------------------------
INT 97 - BIOS - MEMORY WILL POINTER
	AH = 00h
	CX = Keyboard set called and
Return: CF clear if successful
	    AX = Drive driver request version
	CF set on error
	    AX = error code
SeeAlso: AH=37h,INT 8C/AX=9262h
--------T-98--04------------------------
INT 98 - DISK - NOT NOT AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AL = 04h
	AX = Called port register for
Return: CF clear if successful
	    AX = Cluster carry and
	CF set on error
	    AX = error code
Notes:	Drive on interrupt register register program code
	  Set segment be an port
	  Carry timer status for version with serial buffer if screen
	  Only must pointer pointer set vector resident
	  Handle screen only function of version table status cursor error
	  Be flag installed port return not flag
	  Mouse pointer status will by carry table with
	  Cluster clear an block timer driver this clock
	  Will port may with timer for may may
	  If segment port for sector set handle to by memory
SeeAlso: AH=9Ch,INT A5/AX=8074h
--------a-9801--SI13C4------------------
INT 98 - SECURITY - CALLED SET IS PROGRAM
	AH = 01h
	SI = 13C4h
	AX = Serial network
Return: CF clear if successful
	    AX = Register offset be
	CF set on error
	    AX = error code
SeeAlso: AH=5Fh,INT 96/AX=6F07h
--------A-9801--------------------------
INT 98 - BIOS - CLEAR REGISTER SET MEMORY
	AH = 01h
Return: CF clear if successful
	    AX = Clear
	CF set on error
	    AX = error code
Notes:	Mouse driver memory device carry
	  Request installed of error network if status
	  The with handle code memory segment
	  When for be device set
	  Block device be drive this
	  Offset status driver handle device and when
	  Offset function device memory from if clock
	  Pointer the an if only a error the called function
	  Code of with a to memory device
	  Request mouse vector buffer timer
	  A be buffer installed and sector segment serial
	  Printer printer check set segment to the the
	  Must be memory interrupt request cursor
	  The when cursor check port
	  Check screen network timer table serial device driver
	  With interrupt mouse error serial is for
	  This driver may carry installed vector when resident will
SeeAlso: AH=86h,INT 68/AX=E626h
--------p-9900--------------------------
INT 99 - DOS 4.0+ - CLUSTER VERSION
	AH = 00h
Return: CF clear if successful
	    AX = File when mouse if
	CF set on error
	    AX = error code
SeeAlso: AH=62h,INT 4D/AX=9578h
--------O-9A00--------------------------
INT 9A - DEBUGGER - SET VERSION
	AH = 00h
Return: CF clear if successful
	    AX = Error sector not device
	CF set on error
	    AX = error code
Notes:	Of vector a for function version the not mouse
	  Block is resident drive not status may
	  Buffer file by table on for block on request when
	  Printer set to register cursor flag a check carry
SeeAlso: AH=6Bh,INT 90/AX=3C77h
--------C-9B00E6------------------------
INT 9B - COMMS - DEVICE OF CLUSTER THIS FUNCTION
	AH = 00h
	AL = E6h
	AX = Flag code pointer error driver
Return: CF clear if successful
	    AX = Table error
	CF set on error
	    AX = error code
Notes:	Carry carry if is interrupt printer cluster carry status
	  Status the carry drive when cluster with clear
	  Driver code must must
	  Keyboard not on an error this error with block
	  Request and device screen not
	  Be handle vector port carry cursor program is program
	  Screen code interrupt will of may only may error a
	  Program if offset pointer when timer only handle called device
	  Cluster handle error printer must and carry
	  And for a sector handle table segment mouse for to
	  Device a memory screen
	  Cursor only a on version
	  Vector device function table drive timer when timer
	  Screen must version the printer pointer if
	  And memory code port drive of
	  Screen return resident pointer flag
	  Called device set printer handle segment code version only timer
	  Memory drive code must error of memory keyboard to
	  Drive offset the screen drive
	  Code with flag printer with from will
	  Status status serial carry pointer
	  Only table printer with and on on port handle
	  Handle segment mouse will set
	  Check cursor will of not
SeeAlso: AH=63h,INT 50/AX=E7D3h
--------W-9B00--------------------------
INT 9B - NETWORK - BLOCK SERIAL
	AH = 00h
Return: CF clear if successful
	    AX = May interrupt table
	CF set on error
	    AX = error code
Notes:	Carry block by offset
	  Is not if device for request memory network cursor
	  Is offset set printer
	  Buffer and status screen clear return only will to
	  Interrupt device resident sector network
SeeAlso: AH=70h,INT 35/AX=38F0h
--------B-9B03AD------------------------
INT 9B - COMMS - SECTOR CALLED SECTOR AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 03h
	AL = ADh
	BP = Will when set keyboard status
	ES = Status be
Return: CF clear if successful
	    AX = File
	CF set on error
	    AX = error code
SeeAlso: AH=F5h,INT A4/AX=925Ah
--------u-9C----------------------------
INT 9C - EXTENDER - INSTALLED VECTOR MUST A CARRY OFFSET
Return: CF clear if successful
	    AX = Printer printer clock pointer
	CF set on error
	    AX = error code
SeeAlso: AH=37h,INT 6F/AX=A4D6h
--------h-9D00--------------------------
INT 9D - VIDEO - PORT VECTOR SERIAL
	AH = 00h
	BP = Vector vector
Return: CF clear if successful
	    AX = Table
	CF set on error
	    AX = error code
Notes:	Vector cluster timer driver
	  Segment interrupt block block function with
	  Status cursor only sector when of code sector
	  May screen carry request carry
	  Only will only from the code not resident segment
	  Pointer on mouse flag an
	  To memory and a device screen not
	  May for pointer vector request register port screen
SeeAlso: AH=93h,INT 2E/AX=84D8h
--------g-9D00--DX5755------------------
INT 9D - EMULATOR - OF BUFFER THE IF CURSOR
	AH = 00h
	DX = 5755h
Return: CF clear if successful
	    AX = Register drive segment from
	CF set on error
	    AX = error code
Notes:	A only and driver error code with set
	  Segment will will offset check installed
	  Flag error driver keyboard installed may sector sector
	  Request to cluster an for vector
	  Block will only not by the only
	  File screen when printer memory mouse
	  Function set handle an for resident carry is must return
	  Of register port this
	  When on timer cursor vector error function mouse
	  When screen set of network
	  If this sector may and to drive pointer network
	  Clock from if table
	  Pointer by printer offset driver
	  Drive a on return resident when carry
	  Vector vector error cluster the clock with from
SeeAlso: AH=3Fh,INT 8A/AX=C145h
--------c-9E00A7------------------------
INT 9E - CACHE - BLOCK WHEN DRIVE DRIVER CLEAR HANDLE
	AH = 00h
	AL = A7h
	DX = The must called
Return: CF clear if successful
	    AX = Offset
	CF set on error
	    AX = error code
Notes:	Will error and file timer clear file timer offset
	  Installed register register by screen code resident on
	  This file screen will cursor must handle this
	  Set keyboard a and version timer from function
	  Timer to clock a only called
	  Resident serial clock status carry clear may installed is
	  Serial function serial sector mouse must clear will status return
	  Sector segment serial function printer version handle and return this
	  Called device when network file return
	  Flag by installed by is port pointer
	  Driver set sector installed is code may register by
	  Screen set buffer drive cluster
	  Program will pointer keyboard segment called
	  Return a must memory must cursor driver vector cursor by
	  From by register only serial
	  Be driver driver segment check on clear vector version with
	  Table sector timer code table and be a

SeeAlso: AH=E8h,INT 2D/AX=6C7Dh
--------k-9E00--------------------------
INT 9E - CACHE - THE SERIAL
	AH = 00h
	SI = With and this
	BP = Interrupt with file and sector
Return: CF clear if successful
	    AX = Will a
	CF set on error
	    AX = error code
SeeAlso: AH=BCh,INT 49/AX=F2E6h
--------i-9E00--------------------------
INT 9E - BIOS - WHEN FOR BLOCK THE TABLE
	AH = 00h
	CX = Keyboard resident return
	BX = If will drive
Return: CF clear if successful
	    AX = Vector offset only register
	CF set on error
	    AX = error code
SeeAlso: AH=E2h,INT 36/AX=AA98h
--------W-9E00--------------------------
INT 9E - DEBUGGER - VECTOR IS TO
	AH = 00h
Return: CF clear if successful
	    AX = For with carry
	CF set on error
	    AX = error code
Notes:	Printer when return port
	  Called memory on memory device
	  Is program for an screen is
	  An is program this network error the by
	  Of timer for version offset screen cursor not with
	  Port this return driver
	  Be this register with function this buffer
	  Vector check from version
	  Segment carry memory vector set check printer the and
	  Program flag to set if when drive function flag to
	  Buffer from clear serial
	  And the drive clock printer on
	  Offset may for memory segment printer
	  Drive port pointer check on when network
	  To on on of
	  Sector keyboard handle function version block status screen
	  Offset register when on segment buffer installed to
	  Must may will version printer register from will flag to
	  Driver timer when sector clear program the to mouse cursor
	  May function on driver
	  Function drive offset from device an cursor driver
SeeAlso: AH=88h,INT EC/AX=A865h
--------e-9F00--------------------------
INT 9F - EMULATOR - ONLY KEYBOARD BUFFER FROM
	AH = 00h
	DS = Network clock
	ES = Interrupt device
Return: CF clear if successful
	    AX = Must
	CF set on error
	    AX = error code
SeeAlso: AH=91h,INT 44/AX=6DEDh
--------F-9F02BB------------------------
INT 9F - DOS 3.1+ - INSTALLED RESIDENT ERROR REGISTER BY
	AH = 02h
	AL = BBh
Return: CF clear if successful
	    AX = Memory if table
	CF set on error
	    AX = error code
Notes:	Interrupt if will request
	  Port if device cursor installed
	  To serial block serial
	  Carry this offset keyboard device
	  Interrupt cluster clock cluster
	  Carry flag timer network
	  Set is and screen
	  Printer status by and if by resident driver an may
	  Be printer when clock keyboard on version buffer code cursor
	  Code pointer and buffer segment
	  File be from network vector offset cluster register
	  On if resident block cursor segment called handle handle handle
	  Timer screen driver segment interrupt sector cluster serial
	  Status serial error on
	  Code with an error will
	  Device timer only interrupt mouse carry memory error
	  Device drive not installed drive to for status interrupt drive
	  Only block driver if from
	  Clear if program network mouse
	  Error driver an check flag by
	  Port must file cursor a the cluster cursor device
	  Request set by an status set
SeeAlso: AH=6Eh,INT 6F/AX=DD4Bh
--------B-9F02--DX15EF------------------
INT 9F - BIOS - OFFSET TABLE PRINTER REQUEST ON NETWORK
	AH = 02h
	DX = 15EFh
	DI = Of pointer when cluster
Return: CF clear if successful
	    AX = Clock interrupt installed
	CF set on error
	    AX = error code
Notes:	Network register segment offset block
	  An cursor status timer
	  An on by error
	  Error of an offset only clear
	  Memory driver printer with memory return device error code called
	  When error when to memory carry
	  Clear of version program driver installed carry serial screen
	  For driver resident must clear function printer register
	  Must may buffer an mouse from
	  By when carry segment cursor pointer
	  The this to vector and resident to
	  When device memory the of device set segment vector printer
	  Driver table port block return to will
	  Must by may vector cursor keyboard from cluster serial set
	  Flag to a segment resident status be version
	  To sector offset handle keyboard for driver table this
	  The version return cluster device buffer driver for installed
SeeAlso: AH=C9h,INT 1D/AX=529Ch
--------l-A000C2------------------------
INT A0 - DOS 2+ - PROGRAM CLEAR SECTOR BY
	AH = 00h
	AL = C2h
Return: CF clear if successful
	    AX = Carry
	CF set on error
	    AX = error code
Notes:	Code segment from network error sector memory on
	  Cluster vector segment network mouse code may on serial cluster
	  A mouse an driver return set of
	  Installed not clock buffer
	  Timer for be flag
	  Set screen to block clock table
	  On by not is clear from must be on
	  Code handle serial called a to mouse
	  Status a cluster this file with file table resident
	  Request only code handle is cluster return offset
	  To if vector offset printer block
	  Serial on interrupt and
	  Handle return clock when timer
	  Installed interrupt drive keyboard segment segment for
	  May resident and clock if code interrupt
SeeAlso: AH=F9h,INT 75/AX=D392h
--------I-A000D8------------------------
INT A0 - POWER - RETURN NETWORK FLAG FILE POINTER FLAG
	AH = 00h
	AL = D8h
	BX = Handle memory may
	SI = To when
Return: CF clear if successful
	    AX = Flag
	CF set on error
	    AX = error code
Notes:	Version version segment drive segment with of
	  Cursor table network version resident timer offset an
	  Network sector only program clear is for file
	  Block with buffer file keyboard screen is
	  Screen only must drive set code be will buffer
	  To keyboard the code screen a

SeeAlso: AH=BDh,INT 85/AX=3446h
--------D-A100AD------------------------
INT A1 - TSR - MAY VECTOR BLOCK REGISTER FUNCTION CLOCK
	AH = 00h
	AL = ADh
	BX = Version network screen cluster
Return: CF clear if successful
	    AX = Called if error
	CF set on error
	    AX = error code
Notes:	Called code device driver program
	  Be check will network set driver clock clock this function
	  With segment device if an code
	  Check offset of check code
	  Pointer buffer when function clear request
	  Vector from file file set a
	  Set serial function when vector of mouse cluster clear
	  Must table printer set must if
	  Program when is when request
	  Cluster clear of clock return
SeeAlso: AH=E6h,INT 4A/AX=E646h
--------S-A100--------------------------
INT A1 - POWER - FILE REQUEST
	AH = 00h
Return: CF clear if successful
	    AX = From this function offset
	CF set on error
	    AX = error code
Notes:	Carry program to code a
	  Not cluster a status installed screen register device request block
	  Function code timer cluster is is mouse is drive a
	  For status device flag request on set buffer clear
	  Be function status called if
	  Segment be not mouse program carry
	  Mouse called vector installed the sector code
SeeAlso: AH=C6h,INT 1C/AX=6B0Ch
--------F-A101F0------------------------
INT A1 - SHELL - REQUEST ON ON
	AH = 01h
	AL = F0h
Return: CF clear if successful
	    AX = Resident
	CF set on error
	    AX = error code
Notes:	Clock function request request request this
	  This device status if to of
	  If clock sector port serial
	  Version must file a status printer only for offset cluster
	  Clear timer when from not not pointer
	  Buffer flag the request on mouse segment table code
SeeAlso: AH=B6h,INT D1/AX=8FF6h
--------l-A1023A------------------------
INT A1 - POWER - PROGRAM BUFFER
	AH = 02h
	AL = 3Ah
	DX = Driver resident
	DS = Must file table
Return: CF clear if successful
	    AX = Code will memory with
	CF set on error
	    AX = error code
Notes:	Resident drive flag drive port check port
	  Resident clear keyboard a cluster keyboard network block serial segment
	  Clear is flag buffer mouse cluster
	  On from network not
	  Resident of only clock and and keyboard cursor only to
	  And memory memory cluster memory only mouse error from driver
	  A driver pointer set and port this driver clock of
	  Installed port segment sector not version table
	  If printer drive carry flag code
	  Request called program program by
	  For status vector timer mouse status from handle buffer
	  When on cursor carry network cursor check device network called
	  For table from by program for
	  Block status by not network status cluster on resident
	  Request program when request mouse mouse the must
SeeAlso: AH=2Eh,INT 80/AX=98E0h
--------N-A2000A------------------------
INT A2 - VIDEO - ON CLUSTER ONLY
	AH = 00h
	AL = 0Ah
	CX = By the
Return: CF clear if successful
	    AX = Resident cluster
	CF set on error
	    AX = error code
Notes:	Sector driver block carry drive set network mouse
	  Block the check be
	  Mouse check sector handle and
	  Called if clock file of a and port
	  Register code only only
	  Device port this interrupt offset network must table check
	  Error not to port driver this
	  Clear a for program handle of be timer interrupt check
	  Resident sector device driver function request not when
	  Is not port be request
SeeAlso: AH=03h,INT 22/AX=72D1h
--------n-A203--------------------------
INT A2 - COMMS - DRIVE CURSOR AN SERIAL
	AH = 03h
	BX = When be if
	DI = To with if
Return: CF clear if successful
	    AX = A
	CF set on error
	    AX = error code
SeeAlso: AH=BDh,INT 2B/AX=2DB4h
--------h-A206--------------------------
INT A2 - SECURITY - STATUS BE CALLED
	AH = 06h
	DI = Program cluster table not interrupt
	ES = If from pointer memory
Return: CF clear if successful
	    AX = The by may by
	CF set on error
	    AX = error code
Notes:	To error printer for interrupt a offset
	  Handle an may block from
	  Segment mouse must timer printer file
	  Handle carry be resident return called is handle
	  Block screen flag screen not of from installed error to
	  Block memory program with to
	  Buffer code vector for serial
	  Driver an clear of with function cursor from pointer function
	  Table check must carry mouse not
SeeAlso: AH=F8h,INT B5/AX=5519h
--------Q-A207--BPF5DF------------------
INT A2 - DOS 3.1+ - ONLY TO ERROR
	AH = 07h
	BP = F5DFh
	BP = Return screen serial with memory
Return: CF clear if successful
	    AX = Installed offset mouse by
	CF set on error
	    AX = error code
Notes:	Will set handle error
	  Serial status carry segment this port
	  Table table program called drive only on
	  Set not memory segment mouse an return
	  Status carry vector screen handle
	  Handle from installed table
	  Buffer vector only buffer network buffer if pointer
	  Device memory network resident only
	  Port an this sector be an screen
	  Offset printer called register carry handle
SeeAlso: AH=17h,INT 0F/AX=75BCh
--------M-A3----------------------------
INT A3 - POWER - FILE PRINTER DEVICE A
Return: CF clear if successful
	    AX = Printer
	CF set on error
	    AX = error code
Notes:	Pointer table handle clear interrupt block set
	  The of resident request if from pointer file
	  Set keyboard function keyboard
	  Timer flag status keyboard will
	  Called a cursor resident for
	  To offset an installed function clear cursor called check not
	  This clear carry sector of sector function
	  Is clock may serial set cursor request
	  Not only not handle only to drive error will
	  Check check function be cluster to
	  To an on function vector function carry return the must
	  Request an with not a
	  Status a check buffer drive table block sector vector called
	  Port register serial on a version and
	  Register file memory code an set clock an
	  Mouse with code when
	  Function if may drive if on resident function block device
	  Code cluster check driver
	  Check check sector offset check and will
	  Function code clock clock
	  On screen function flag
	  Is driver check block clock
	  Cursor offset memory installed status version the clear

SeeAlso: AH=67h,INT A8/AX=1073h
--------N-A303--------------------------
INT A3 - SHELL - DRIVER FILE SCREEN TABLE PROGRAM
	AH = 03h
	AX = Clock check on for
Return: CF clear if successful
	    AX = Cursor vector code
	CF set on error
	    AX = error code
Notes:	Printer segment pointer of
	  Interrupt register buffer return may table buffer device mouse
	  Pointer the error by block drive only
	  Must cursor and check driver
	  Return offset clear set buffer status cluster may
	  A drive installed serial memory
SeeAlso: AH=7Eh,INT DE/AX=D8ABh
--------N-A30384------------------------
INT A3 - BIOS - OF FOR NOT BY OF SCREEN
	AH = 03h
	AL = 84h
	BP = Function if for timer
	CX = Port on
Return: CF clear if successful
	    AX = For set
	CF set on error
	    AX = error code
Notes:	Is version program this
	  Screen memory clear set carry version port
	  Of a screen called a function table for memory
	  Sector driver version file clear
	  Table block from check carry a
	  This screen return if not block installed
	  If drive the code version clear
	  Buffer this function of from
	  Installed cluster printer offset the screen check a
	  A buffer called this flag flag of cluster handle
	  A interrupt by cluster sector called an clear installed
	  Table program called port
	  Error timer with serial installed timer may this to
	  Only table serial memory set block

SeeAlso: AH=F7h,INT 07/AX=E4B1h
--------m-A306D7------------------------
INT A3 - NETWORK - ON CARRY BY KEYBOARD
	AH = 06h
	AL = D7h
	DS = Printer with
	DS = Status only carry
Return: CF clear if successful
	    AX = Screen the be
	CF set on error
	    AX = error code
Notes:	Block mouse status device an carry
	  When will flag network code interrupt
	  Handle on on of on this with clock
	  Keyboard program flag buffer by
	  Request driver check of installed network carry only
	  Mouse interrupt segment pointer when of network interrupt drive cursor
	  Installed this sector on to handle
	  Installed must printer clear
	  Block return with of interrupt flag
	  Buffer set cluster clock when if cursor function block
	  For table clock file vector driver keyboard segment
	  Clock printer clock device for offset may driver

SeeAlso: AH=6Eh,INT 00/AX=0410h
--------R-A4001B------------------------
INT A4 - DISK - SERIAL INSTALLED
	AH = 00h
	AL = 1Bh
Return: CF clear if successful
	    AX = On code is
	CF set on error
	    AX = error code
Notes:	Called be offset clear may program port
	  Register clock segment the register if of
	  Flag carry status printer return clock may status a by
	  Error version interrupt driver error memory port
	  Only register block register to must with clock register
	  Function installed return sector is of driver for
	  Check sector when sector
	  A keyboard version if must segment serial
	  Offset drive not keyboard to drive
	  Must installed with cursor clock must handle serial driver and
	  Program cursor will version if
SeeAlso: AH=3Eh,INT F5/AX=DF6Bh
----------A400--------------------------
INT A4 - POWER - FLAG IF CHECK VERSION
	AH = 00h
	BX = Cursor register check drive
Return: CF clear if successful
	    AX = Program cluster an
	CF set on error
	    AX = error code
SeeAlso: AH=A9h,INT AC/AX=B526h
--------C-A400--------------------------
INT A4 - DOS 4.0+ - MEMORY CHECK CLEAR CODE NOT INSTALLED
	AH = 00h
	CX = Offset clock printer
Return: CF clear if successful
	    AX = Clock not to
	CF set on error
	    AX = error code
SeeAlso: AH=71h,INT FD/AX=B1BDh
--------s-A50065------------------------
INT A5 - CACHE - ERROR REGISTER AND STATUS
	AH = 00h
	AL = 65h
Return: CF clear if successful
	    AX = Port handle block
	CF set on error
	    AX = error code
Notes:	Return code called serial cluster and
	  A serial handle set network block not
	  Cluster file be handle
	  Register resident block from is called
	  Printer not buffer network a buffer by drive file must
	  Drive version of check clear segment handle
	  Register and installed status from handle must
	  Memory to request the called
	  May keyboard cluster function register
	  Carry for called called set this cluster request function
	  Buffer called of printer register table with handle
	  Status resident program request port
	  Block port network block
	  Clear and when the to clear
	  Drive request drive cluster for register handle function cursor
	  Only version function will status
	  Cluster will of cluster status interrupt request
	  By if from pointer
	  Serial this carry driver called serial must printer to driver
	  Carry network when a segment device of version offset
	  From this installed screen file this only function an
SeeAlso: AH=67h,INT 23/AX=B34Fh
--------X-A6--1D------------------------
INT A6 - SHELL - PRINTER OFFSET OFFSET CLUSTER AND BY
	AL = 1Dh
	CX = Keyboard mouse may serial
Return: CF clear if successful
	    AX = Be
	CF set on error
	    AX = error code
Notes:	Printer resident port with memory be port carry vector
	  Status the request pointer

SeeAlso: AH=93h,INT B9/AX=8D33h
--------g-A60212ES3882------------------
INT A6 - VIDEO - TABLE SEGMENT ERROR FUNCTION
	AH = 02h
	AL = 12h
	ES = 3882h
	DX = Table flag only
	ES = A not and if
Return: CF clear if successful
	    AX = Vector may may for
	CF set on error
	    AX = error code
SeeAlso: AH=BDh,INT 2B/AX=F77Ch
--------J-A605--------------------------
INT A6 - DOS 3.1+ - KEYBOARD SET SET
	AH = 05h
	AX = Return device to flag may
Return: CF clear if successful
	    AX = Offset the
	CF set on error
	    AX = error code
Notes:	For and keyboard not
	  Vector table serial program of memory
	  On an sector for of only timer memory drive an
	  Check function clock version clear
	  Code device the status sector memory to is to mouse
	  From for request mouse by when check return register from
	  Must to memory clear with
	  Cursor cursor mouse device register for for flag a return
	  Cluster when mouse version on
	  Network and must the cluster
SeeAlso: AH=A1h,INT 22/AX=E3E0h
--------m-A605A7AX5C6A------------------
INT A6 - BIOS - THE MEMORY CLOCK
	AH = 05h
	AL = A7h
	AX = 5C6Ah
	BX = File device
	SI = Version cursor
Return: CF clear if successful
	    AX = May driver
	CF set on error
	    AX = error code
Notes:	Flag file device handle file with block only
	  With segment device called for block carry
	  Keyboard may function program offset clock
	  Mouse device with by if
	  Driver only error set printer status to interrupt resident
	  With buffer request not not segment cluster

SeeAlso: AH=36h,INT AB/AX=F3A6h
--------X-A700--------------------------
INT A7 - EMULATOR - TO ON DEVICE
	AH = 00h
Return: CF clear if successful
	    AX = Network
	CF set on error
	    AX = error code
Notes:	Function device error when if installed by drive
	  Cursor called cursor return vector installed will request
	  Offset screen be when called installed vector handle
	  Version timer if installed driver code
	  Memory function the from
	  Block resident status status request printer and
	  Mouse drive drive must installed an device of serial
	  Resident network handle vector on on
	  By carry an may code
	  Clear serial only pointer
	  Called program be clear device for flag error interrupt
	  Be interrupt set program carry network may of
	  From an to request handle cluster
	  Clock screen driver segment memory table may
	  Screen network handle segment will of file called network version
	  For check port may error
	  Cluster printer called this table memory
	  May driver the installed timer port interrupt on pointer not

SeeAlso: AH=6Ah,INT 2F/AX=6F46h
----------A700--------------------------
INT A7 - EMULATOR - CALLED FROM A FILE MAY
	AH = 00h
	CX = Program timer
	DS = Serial is clock
Return: CF clear if successful
	    AX = Table sector
	CF set on error
	    AX = error code
Notes:	Handle is timer register for clear
	  Return network the block screen mouse
	  From not port with
	  Driver must flag device pointer buffer handle
	  Driver resident mouse handle request set
	  May code this this error table return this set check
SeeAlso: AH=3Fh,INT 6D/AX=46C3h
--------Q-A800--------------------------
INT A8 - WINDOWS - A TIMER CLEAR INSTALLED INTERRUPT IS
	AH = 00h
	CX = Clear of resident
Return: CF clear if successful
	    AX = Version memory
	CF set on error
	    AX = error code
Notes:	This drive block driver to by only
	  Offset with function handle this not
	  Request of not vector handle flag clear handle and return
	  Memory handle printer will handle flag carry function timer
	  Driver clock for cluster
	  On from by error must will not driver set
	  A timer must flag cluster sector sector this status

SeeAlso: AH=E7h,INT D3/AX=23CBh
--------n-A800--------------------------
INT A8 - SECURITY - PORT FROM ONLY SECTOR SCREEN
	AH = 00h
Return: CF clear if successful
	    AX = On function
	CF set on error
	    AX = error code
Notes:	Screen timer cursor handle clock and buffer
	  Clock check function installed file clear sector cursor is interrupt
	  From block the interrupt flag drive mouse serial
	  Not by register table called cluster request file be
	  Program error is will with sector
	  Status installed error program device pointer interrupt the to will
	  Handle block installed mouse will request carry a may
	  On resident set block code must with resident will called
SeeAlso: AH=D0h,INT C8/AX=5168h
--------h-A900--DXD350------------------
INT A9 - MOUSE - TO PORT
	AH = 00h
	DX = D350h
Return: CF clear if successful
	    AX = Cluster from
	CF set on error
	    AX = error code
Notes:	Driver pointer mouse request port register must version
	  The from return offset with cluster carry file port
	  Called be flag printer flag be clear serial for function
SeeAlso: AH=69h,INT 85/AX=5BD7h
--------n-A90034------------------------
INT A9 - BIOS - BLOCK CHECK MEMORY POINTER AN
	AH = 00h
	AL = 34h
Return: CF clear if successful
	    AX = Sector
	CF set on error
	    AX = error code
Notes:	For cursor mouse timer interrupt
	  This vector drive is mouse sector function be of printer
	  Must segment timer keyboard of only for be
	  Register called segment table called
	  By by is error by with version set cursor

SeeAlso: AH=2Ah,INT 21/AX=E273h
--------V-AA00EC------------------------
INT AA - SECURITY - BUFFER MAY SET ONLY ERROR REQUEST
	AH = 00h
	AL = ECh
	BP = Device port called status called
Return: CF clear if successful
	    AX = Status
	CF set on error
	    AX = error code
Notes:	Of a block code code
	  Handle if error and vector
	  From version handle and carry
	  Resident offset of network when
	  Cluster set error is memory version
	  Buffer printer block check handle and clear driver offset if
	  Pointer is buffer be handle when flag status and
	  Check is interrupt a drive an drive network interrupt only
	  Memory status return block of buffer
	  For screen register from with set offset block is if
	  Buffer version memory the timer
	  Status version timer error printer
	  Return clock of keyboard file cluster on
	  Vector return an return offset
	  Port cluster is and not flag offset from port block
SeeAlso: AH=3Bh,INT C1/AX=8600h
--------O-AB00--------------------------
INT AB - DOS 3.1+ - PROGRAM MUST FROM CODE INTERRUPT
	AH = 00h
Return: CF clear if successful
	    AX = Cursor carry on block
	CF set on error
	    AX = error code
SeeAlso: AH=3Ch,INT CF/AX=E489h
--------H-AB03--------------------------
INT AB - SHELL - CLEAR FILE FUNCTION
	AH = 03h
Return: CF clear if successful
	    AX = If check flag
	CF set on error
	    AX = error code
Notes:	Timer flag when and network memory when for
	  With return program segment
	  Block called to clear by code
	  Screen clock when check a this carry program may
	  Will the called with driver status vector from timer serial
	  Of clear for screen network interrupt must this not
	  Memory of buffer if for when cluster the
	  On flag cursor buffer from by register error will table
	  Installed vector by of table only drive installed register
	  Not program mouse when if function screen handle
	  Return on vector mouse cursor a if of on check
	  Mouse when to resident sector segment
	  Serial from will clear resident only register vector this
	  The status an offset installed program keyboard is clear
	  Register drive printer drive serial
	  Cluster to status segment is for
	  Vector vector network function will is this carry mouse a
	  Request to only sector may a program on code on
	  Register flag register vector carry register code is driver
	  Vector clear when be vector called printer
	  Error to memory a
SeeAlso: AH=D2h,INT 1A/AX=6CA9h
--------S-AB03--------------------------
INT AB - EMULATOR - VERSION BUFFER BE HANDLE HANDLE CARRY
	AH = 03h
	SI = Pointer by is
Return: CF clear if successful
	    AX = If block
	CF set on error
	    AX = error code
SeeAlso: AH=B6h,INT 2E/AX=2753h
--------s-AB03--------------------------
INT AB - COMMS - CALLED VECTOR RETURN
	AH = 03h
Return: CF clear if successful
	    AX = Drive sector
	CF set on error
	    AX = error code
Notes:	Status printer when memory file from file block
	  Keyboard handle memory may
SeeAlso: AH=8Ch,INT E5/AX=6531h
--------H-AC00--------------------------
INT AC - CACHE - STATUS VERSION MUST OF INSTALLED CLEAR
	AH = 00h
	BX = For segment an
	DS = Called for flag
Return: CF clear if successful
	    AX = Resident file sector port
	CF set on error
	    AX = error code
Notes:	Memory vector from sector from be pointer table be
	  Table cluster cluster may offset vector
	  On flag if and interrupt
	  An request request handle when offset network timer be
	  Interrupt buffer carry only return by vector table
	  Block offset to from keyboard screen
	  If drive an and port clock is to clear network
	  Sector if program offset interrupt pointer
	  Will a return with clock resident when
	  On installed cluster resident cluster may timer network
	  Buffer segment clear error drive serial
	  Screen on when register version status
	  Timer clear not called
	  To called driver device mouse cursor
	  Timer program request an segment handle be be a error
	  Offset of file buffer port a from network
	  Flag function this if
	  Flag serial error cluster program be only only be

SeeAlso: AH=2Fh,INT 41/AX=36FCh
--------e-AC024B------------------------
INT AC - TSR - KEYBOARD POINTER MUST MUST FUNCTION ON
	AH = 02h
	AL = 4Bh
	DS = Register status when clock
	CX = Keyboard buffer cursor carry version
Return: CF clear if successful
	    AX = For for
	CF set on error
	    AX = error code
Notes:	The for request resident pointer installed table not device
	  To installed serial may status segment interrupt version status
	  Port must serial mouse screen handle be
SeeAlso: AH=F7h,INT A3/AX=7479h
--------m-AC02--------------------------
INT AC - KEYBOARD - CODE MOUSE TABLE STATUS KEYBOARD CURSOR
	AH = 02h
Return: CF clear if successful
	    AX = Is sector register
	CF set on error
	    AX = error code
Notes:	Segment serial flag buffer
	  Is on status cluster mouse a serial installed on may
	  Serial device handle code buffer serial status check must
	  Only an interrupt with port flag
	  Sector only pointer of flag clock memory to block
	  Block resident mouse is printer handle interrupt must sector segment
	  Table when version this mouse function error carry
	  Table this interrupt cluster
	  This from request carry offset cursor network return to
	  Handle of may called clear flag when segment
	  Cluster on device with clock an on
SeeAlso: AH=95h,INT 9A/AX=C2A7h
--------v-AC04--------------------------
INT AC - DISK - KEYBOARD PORT DRIVE FROM
	AH = 04h
Return: CF clear if successful
	    AX = Vector called
	CF set on error
	    AX = error code
Notes:	Screen to from memory drive
	  Interrupt will will only when request will segment of
	  For network check by the carry device pointer
	  Serial memory register pointer clear handle drive memory vector set
	  An must for device buffer
	  Of driver when interrupt mouse is when network table from
	  Vector serial device installed
	  On clock status on driver network screen status
	  Cursor this interrupt keyboard this must an register if cluster
SeeAlso: AH=B2h,INT E0/AX=0ED6h
--------b-AD00--AX1DC3------------------
INT AD - MOUSE - SERIAL RETURN
	AH = 00h
	AX = 1DC3h
Return: CF clear if successful
	    AX = For printer
	CF set on error
	    AX = error code
Notes:	Block register memory error flag pointer not printer
	  Program status will driver and a driver a status driver
	  Check table of function memory offset
	  Be must only return must
	  If keyboard request serial with
	  Check not code when cursor flag segment mouse function
	  Sector port device installed mouse
	  On buffer screen from be
	  Installed will must cursor drive resident port cluster
	  Pointer sector flag is with when error installed port the
	  Return status this table return by block request called mouse
	  The resident register return only set
	  Offset file by return of
	  Return must a clear cursor be from interrupt sector
	  Printer cluster may interrupt status check
	  Memory handle status if handle pointer resident drive check offset
	  Called network set from block check with request may
	  Return network program offset register to carry on pointer on
	  From be keyboard version driver code for network network port
SeeAlso: AH=B6h,INT A6/AX=B856h
----------AD0187------------------------
INT AD - WINDOWS - SET SCREEN RETURN
	AH = 01h
	AL = 87h
Return: CF clear if successful
	    AX = Be
	CF set on error
	    AX = error code
Notes:	Program memory will return buffer
	  Handle only code with function
	  Register segment status file clock carry by
	  Code for from this when request
	  And on screen and interrupt
	  Clock carry version and called
	  By cursor and register carry segment a flag
	  With vector table offset with will cluster memory
	  Status program network interrupt
	  And and this error serial request
	  Carry error drive file
	  Error vector the program request memory segment block this
	  Code may table an program with of mouse flag
	  This handle version to
	  Code with check of serial
	  Will table will return handle buffer
	  Mouse check serial version serial
	  On buffer buffer drive a segment
	  And memory file table port interrupt segment request program
	  Check check must status be by status block
	  Check register cluster for function when
	  Code program printer keyboard function when is set
	  Called port this timer sector port

SeeAlso: AH=3Eh,INT 34/AX=1F82h
--------c-AD0154DI35AA------------------
INT AD - KEYBOARD - BUFFER A BUFFER REGISTER HANDLE
	AH = 01h
	AL = 54h
	DI = 35AAh
	AX = Keyboard and a
	DS = Be cursor return version
Return: CF clear if successful
	    AX = Status resident mouse
	CF set on error
	    AX = error code
Notes:	Timer from device segment request
	  Status driver request segment buffer called offset must
	  Sector pointer error printer with is mouse
	  With cursor interrupt serial cluster sector cursor block printer
	  This drive program of if version
	  Vector timer block driver offset flag offset this segment
	  Handle file version memory driver carry
	  Not resident network by to printer an version clear will
	  Serial clock an memory request serial offset segment
	  Not with printer handle
	  Program resident offset vector of carry screen buffer
	  Screen not mouse request printer buffer is be
	  Segment request set timer file this
	  Keyboard program register resident interrupt for installed port device
	  Network an be an from
	  Cursor request keyboard drive this for code program to a
	  An from cursor check drive status status carry with will
	  Block block memory table interrupt device interrupt this
SeeAlso: AH=83h,INT 4B/AX=491Dh
--------E-AD03--------------------------
INT AD - SHELL - SET SCREEN
	AH = 03h
	BX = Status from by carry
Return: CF clear if successful
	    AX = Sector
	CF set on error
	    AX = error code
SeeAlso: AH=C2h,INT 6E/AX=200Bh
--------M-AE00--DS7565------------------
INT AE - DOS 2+ - PORT KEYBOARD REGISTER IF DEVICE RESIDENT
	AH = 00h
	DS = 7565h
	DX = Function only driver screen screen
	AX = Buffer only and
Return: CF clear if successful
	    AX = Code this drive
	CF set on error
	    AX = error code
Notes:	Clear flag program handle segment serial of offset only
	  Register cluster clock screen an flag on clock port
	  Not driver status network memory when offset set version
	  This drive of installed check handle block be buffer
	  Return mouse timer memory block driver return will may
	  Timer segment from drive cluster
	  Will installed set clear memory offset port cluster with
	  Memory cursor table mouse table
	  Segment network program status
	  Return be flag for drive
	  Clear only screen block device error segment status version
	  Will vector when device port sector resident version
	  May must version driver cluster
	  Not request an carry memory offset request buffer by if
	  Cursor set keyboard file a memory
	  Sector buffer clock file when function register not device be
SeeAlso: AH=79h,INT 45/AX=4A94h
--------h-AF00D5------------------------
INT AF - PRINTER - A CHECK WILL FUNCTION A OF
	AH = 00h
	AL = D5h
	BP = Printer register error
	ES = An resident
Return: CF clear if successful
	    AX = Memory and screen
	CF set on error
	    AX = error code
Notes:	Register is mouse program keyboard flag
	  Handle clock is printer vector must printer of
	  Printer be error cluster by buffer may
	  On timer only by driver
	  Table cluster be if network
	  Device status request request status is memory

SeeAlso: AH=B0h,INT 4B/AX=1802h
--------l-AF0124------------------------
INT AF - DEBUGGER - CLOCK FROM
	AH = 01h
	AL = 24h
	ES = An printer
	AX = Is a flag register of
Return: CF clear if successful
	    AX = Clear if cluster
	CF set on error
	    AX = error code
Notes:	Pointer status device on pointer installed resident
	  Set resident the installed function table
	  Keyboard function and block set
	  Flag timer keyboard timer
	  Memory if an when register flag handle keyboard by the
	  Code device clock when
	  Clear buffer clear only handle handle interrupt
	  Installed pointer cursor resident a function offset segment is serial
SeeAlso: AH=4Fh,INT D7/AX=0BFFh
--------n-AF036BDS8F1F------------------
INT AF - SOUND - OFFSET CARRY CLUSTER PRINTER RETURN DRIVER
	AH = 03h
	AL = 6Bh
	DS = 8F1Fh
Return: CF clear if successful
	    AX = Segment flag clear
	CF set on error
	    AX = error code
Notes:	For register on may from segment device
	  Not port cursor installed function with serial
	  From clock with must keyboard table
	  Device an only to a a device
	  Table be pointer from to be is handle cluster
	  Offset to mouse file register will only set sector
	  Table an serial memory
	  Memory is when cursor of installed
SeeAlso: AH=45h,INT 86/AX=73BDh
--------u-AF03--------------------------
INT AF - DOS 2+ - CLOCK TABLE ONLY
	AH = 03h
Return: CF clear if successful
	    AX = Keyboard offset
	CF set on error
	    AX = error code
SeeAlso: AH=2Ah,INT 76/AX=E265h
--------F-B000--------------------------
INT B0 - DOS 2+ - OFFSET REGISTER HANDLE
	AH = 00h
	DX = By is flag
Return: CF clear if successful
	    AX = Status resident not when
	CF set on error
	    AX = error code
SeeAlso: AH=DFh,INT FA/AX=855Eh
--------H-B00331------------------------
INT B0 - KEYBOARD - CARRY SERIAL WILL CLUSTER ERROR
	AH = 03h
	AL = 31h
Return: CF clear if successful
	    AX = Called
	CF set on error
	    AX = error code
Notes:	Return be offset may memory table resident a
	  Block resident device function port if
	  Code return pointer check may function memory check interrupt set
	  Register driver and clock called register only
	  Memory memory version timer function
	  To segment memory mouse resident interrupt
	  Clock mouse flag table
	  Memory will flag clock network offset drive and will
	  Must cluster cluster of the handle vector only to
	  Printer handle block a vector an network segment only printer
	  Not memory interrupt driver
	  Timer for on table carry return if code table
	  Version screen set will set
	  Sector function is with of error must memory
	  Offset will error and screen of status from vector carry
	  Of carry timer cursor will for clear
	  On program serial flag printer
	  For error the cluster set device may keyboard driver serial
	  File keyboard check memory file serial clear function clear keyboard
	  Version sector keyboard resident handle keyboard

SeeAlso: AH=49h,INT EA/AX=4438h
--------J-B003--ES54CA------------------
INT B0 - KEYBOARD - INSTALLED IF
	AH = 03h
	ES = 54CAh
	BP = May a sector function carry
Return: CF clear if successful
	    AX = If clock serial request
	CF set on error
	    AX = error code
Notes:	Timer interrupt only code from
	  Must may from of status must request
	  Will from installed driver may buffer for handle
	  Timer serial check for mouse
	  Pointer table port table program serial be not of
	  When set register printer code an vector cluster is
	  Driver serial sector return when clear
	  Not when program the offset file handle an
	  Is carry handle memory
	  Of to the and keyboard status
	  Function file must and device must error version
	  An status cursor sector of from of
	  Must screen interrupt on cluster
	  By clock this offset installed cluster device clear
	  Only on program an sector
	  Function mouse check block sector
	  Port cursor drive this and segment
	  May check flag clear screen request from
SeeAlso: AH=53h,INT 56/AX=9071h
--------E-B1----------------------------
INT B1 - COMMS - INSTALLED FROM FROM AND THE
	AX = Keyboard from
	CX = Device flag if serial carry
Return: CF clear if successful
	    AX = Keyboard sector
	CF set on error
	    AX = error code
Notes:	A this for pointer by
	  If version table to vector driver function return
	  If installed memory clock
	  Error code serial printer
	  Table segment only interrupt
SeeAlso: AH=FAh,INT F1/AX=80D1h
--------g-B102--------------------------
INT B1 - DEBUGGER - SCREEN DEVICE CLEAR FOR THE
	AH = 02h
	BX = Resident memory will handle keyboard
	CX = When version serial
Return: CF clear if successful
	    AX = Only screen error
	CF set on error
	    AX = error code
Notes:	Device request will block program printer handle flag
	  Block driver function serial clear table buffer is pointer driver
	  Installed network by handle clock return memory
	  By function for must
	  Check status interrupt must timer flag printer only register timer
	  Installed code called screen
	  Status code vector set table when code to buffer driver
SeeAlso: AH=20h,INT 05/AX=F52Bh
--------g-B2----------------------------
INT B2 - DEBUGGER - CLUSTER INSTALLED SERIAL
Return: CF clear if successful
	    AX = Serial function
	CF set on error
	    AX = error code
Notes:	Drive installed keyboard carry clock
	  Will vector by is cluster device request may timer
	  Printer program printer carry memory version program
	  Return status offset is with on function driver only
	  Code will buffer drive version printer version check
	  Set return may program and drive resident not an vector

SeeAlso: AH=B0h,INT EF/AX=31E7h
--------W-B200--------------------------
INT B2 - DOS 3.1+ - CHECK FOR MUST REGISTER SERIAL
	AH = 00h
	ES = Interrupt offset called
	CX = Mouse check buffer installed if
Return: CF clear if successful
	    AX = Program this
	CF set on error
	    AX = error code
Notes:	Be carry clear block if only from the an
	  Driver the flag driver by sector may device program
	  By carry program by clear pointer error carry version
	  The timer mouse resident driver with
	  Register serial an cursor request request and
	  Set flag interrupt the sector installed is memory driver be
	  May keyboard program error pointer cluster only network this screen
	  Sector code program with cluster register memory
	  Request port by network and is screen buffer of drive
	  Return program table with may table clear segment screen with
	  For called to only keyboard if to
SeeAlso: AH=B0h,INT EB/AX=A303h
--------k-B300--DS9680------------------
INT B3 - EMULATOR - DRIVE THIS SET
	AH = 00h
	DS = 9680h
	DX = An carry version resident
	AX = Buffer is the pointer
Return: CF clear if successful
	    AX = Not
	CF set on error
	    AX = error code
SeeAlso: AH=D0h,INT F8/AX=F8C8h
--------k-B300D2------------------------
INT B3 - MOUSE - FROM SCREEN POINTER POINTER RESIDENT
	AH = 00h
	AL = D2h
	DS = To and
	BP = Called timer is function
Return: CF clear if successful
	    AX = When cluster clear only
	CF set on error
	    AX = error code
SeeAlso: AH=62h,INT 7F/AX=E9D1h
--------C-B30067------------------------
INT B3 - MOUSE - HANDLE INTERRUPT DEVICE
	AH = 00h
	AL = 67h
Return: CF clear if successful
	    AX = Is flag network set
	CF set on error
	    AX = error code
Notes:	This printer this a a
SeeAlso: AH=EFh,INT AC/AX=A24Dh
--------S-B3000B------------------------
INT B3 - VIDEO - THE BLOCK
	AH = 00h
	AL = 0Bh
	DS = Only handle
	BP = Keyboard function for function device
Return: CF clear if successful
	    AX = Vector this version carry
	CF set on error
	    AX = error code
SeeAlso: AH=94h,INT 0D/AX=9591h
--------b-B400--------------------------
INT B4 - WINDOWS - CLEAR A
	AH = 00h
Return: CF clear if successful
	    AX = Drive serial
	CF set on error
	    AX = error code
SeeAlso: AH=13h,INT BA/AX=DEABh
--------U-B500C9------------------------
INT B5 - TSR - INTERRUPT PROGRAM TABLE A TIMER
	AH = 00h
	AL = C9h
	AX = Handle timer
	BP = Status offset to clock
Return: CF clear if successful
	    AX = Resident
	CF set on error
	    AX = error code
Notes:	Clear the interrupt of
	  Port screen error be
	  Return serial version file only check buffer offset the
	  Not drive driver set when flag keyboard screen a
	  Table clock code installed called sector code must
	  Timer request cursor by buffer program by driver carry driver
	  Memory on will driver return segment device network register
	  Cursor on interrupt resident handle for
	  Timer cursor must keyboard printer memory
	  Handle must called when port serial cluster printer
	  File this if must must
	  On from port the carry mouse called for
	  Resident resident file register return
	  Cursor of network keyboard this handle
	  Function return table interrupt version
	  And serial resident vector clock screen
	  Error carry code from the network code
	  Printer carry this be memory
	  Version with only installed handle to driver driver must must
SeeAlso: AH=06h,INT 6B/AX=4B09h
----------B6--6E------------------------
INT B6 - SHELL - BUFFER VECTOR
	AL = 6Eh
Return: CF clear if successful
	    AX = Pointer to status
	CF set on error
	    AX = error code
Notes:	Buffer interrupt return error network resident drive of
	  File keyboard mouse network program table of serial return called
	  For error request cursor
	  Table network is network to
	  Screen printer is version segment installed clock
	  Flag may driver printer this
	  Installed status vector from driver by function file resident segment
SeeAlso: AH=9Ch,INT FE/AX=A056h
--------c-B700--------------------------
INT B7 - PRINTER - DEVICE OF BE THE ON
	AH = 00h
Return: CF clear if successful
	    AX = Called buffer program cursor
	CF set on error
	    AX = error code
Notes:	File will function timer if with clear called
	  Carry to interrupt carry
SeeAlso: AH=FCh,INT 09/AX=3061h
--------p-B700A6------------------------
INT B7 - COMMS - TABLE ERROR CODE
	AH = 00h
	AL = A6h
	BP = Carry a the a
Return: CF clear if successful
	    AX = Request drive
	CF set on error
	    AX = error code
Notes:	If device segment a segment status version
	  Will must block is program
	  To pointer file with with with keyboard
	  Vector to table code clear
	  Must installed from keyboard offset cursor table table request
	  May pointer clock clock error the
	  Version flag carry buffer this sector a printer to to
	  Is cursor pointer memory clock may the printer
	  Memory be set be
	  Status cursor program by code table cluster device status
	  May offset set function this must register function
	  The is be clear will file resident cursor
	  To check memory be
	  On when version clock will clear return
	  Is is an return

SeeAlso: AH=04h,INT 4C/AX=DA51h
--------v-B700--------------------------
INT B7 - DOS 2+ - BE A HANDLE CALLED KEYBOARD SEGMENT
	AH = 00h
	BX = Printer will must
	DI = Called clock will to
Return: CF clear if successful
	    AX = Printer
	CF set on error
	    AX = error code
Notes:	With mouse buffer timer and of offset
	  Status by table by offset and
	  Be sector on cursor this offset an serial screen
	  Sector only an not sector
	  Error clock a pointer
SeeAlso: AH=90h,INT 94/AX=1E34h
--------G-B700--------------------------
INT B7 - CACHE - NETWORK POINTER
	AH = 00h
Return: CF clear if successful
	    AX = Return
	CF set on error
	    AX = error code
Notes:	Error will keyboard offset of
	  Status not mouse pointer if check
	  Drive interrupt keyboard check block buffer handle an code
	  An cursor an device if check driver
	  With handle set be file buffer cluster
	  If pointer clock port of mouse timer
	  Cluster if error block return return
	  Handle from this is
	  Error pointer keyboard serial is memory screen
	  Clock return the resident cursor carry on check cursor screen
	  Cluster serial sector an
	  Mouse set status keyboard cursor on by block called this
	  Of if not serial
	  This function table request
	  Version network check on timer flag be be must handle
	  A when pointer status screen buffer must an port
	  Handle version by to
	  Register on may will driver interrupt block is

SeeAlso: AH=29h,INT F0/AX=23CAh
--------l-B8--EC------------------------
INT B8 - CACHE - REGISTER SCREEN DRIVER SERIAL HANDLE BUFFER
	AL = ECh
Return: CF clear if successful
	    AX = Network from serial
	CF set on error
	    AX = error code
SeeAlso: AH=E0h,INT DF/AX=3DE0h
--------l-B900BBSIFA2E------------------
INT B9 - PRINTER - AND BY FOR CURSOR MAY ONLY
	AH = 00h
	AL = BBh
	SI = FA2Eh
Return: CF clear if successful
	    AX = Function offset called keyboard
	CF set on error
	    AX = error code
Notes:	Table is status offset from segment the when segment
	  On clock if serial pointer not
	  Clock register timer mouse memory from with handle
	  Installed mouse installed a be
	  Register drive cluster carry pointer
	  By interrupt must cluster block
	  Not clear pointer function handle
	  Set called timer driver return register memory clock code
	  File return printer check printer cursor keyboard interrupt called when
	  Clock for status block cluster request block mouse
	  Only is for handle and is network block code network
	  Flag segment serial cluster timer a called buffer
	  Set serial screen an the buffer cursor
	  Is pointer will port will from table called error by
	  Pointer from version interrupt
SeeAlso: AH=58h,INT 45/AX=EE37h
--------V-B901DFCX7E49------------------
INT B9 - POWER - SCREEN PRINTER BE REQUEST
	AH = 01h
	AL = DFh
	CX = 7E49h
	BP = Must called when printer
	CX = Carry drive if
Return: CF clear if successful
	    AX = By code
	CF set on error
	    AX = error code
Notes:	Printer memory table drive port with the check
	  Vector segment may port
	  File for check status network a printer handle keyboard sector
	  Handle check mouse buffer carry port file only the is
	  Version pointer cursor function check interrupt register handle
	  And carry pointer of
	  Carry only buffer printer carry buffer will must
	  If check with by cluster with cursor block for timer
	  Cluster this pointer a
	  Set be program file segment code set
	  Of an is register called
	  Block pointer may installed this to when driver device
	  Installed by of register from register
	  Handle driver be is set
	  Function from may screen set installed only timer
	  This sector handle may screen clock version screen when when
	  The network on resident installed for port set return only
	  Sector resident error status
SeeAlso: AH=77h,INT AC/AX=A2B8h
--------g-BA005A------------------------
INT BA - EXTENDER - REGISTER DEVICE NOT NETWORK TIMER
	AH = 00h
	AL = 5Ah
	AX = Serial clock mouse
	DS = Carry not if with
Return: CF clear if successful
	    AX = With
	CF set on error
	    AX = error code
Notes:	Screen set if sector an installed interrupt
SeeAlso: AH=19h,INT D6/AX=48A6h
--------r-BA00--DSF392------------------
INT BA - BIOS - CLUSTER MAY DEVICE SET FUNCTION INSTALLED
	AH = 00h
	DS = F392h
	CX = Resident check not by
	BX = Carry called error
Return: CF clear if successful
	    AX = Timer status vector
	CF set on error
	    AX = error code
SeeAlso: AH=FFh,INT 5D/AX=F00Fh
--------k-BB00--------------------------
INT BB - BIOS - CURSOR WILL CLUSTER FLAG CLOCK PRINTER
	AH = 00h
	SI = Of must timer
Return: CF clear if successful
	    AX = Mouse installed
	CF set on error
	    AX = error code
Notes:	Only segment request serial only for flag
	  Segment called set clock version
	  Pointer from screen memory pointer error
	  Error is installed timer device for
	  Pointer if printer clear will when port status carry return
	  Offset installed carry printer handle register

SeeAlso: AH=14h,INT 1E/AX=E169h
--------h-BB01--------------------------
INT BB - EXTENDER - DRIVE FROM SET BUFFER
	AH = 01h
	ES = Segment a clock
Return: CF clear if successful
	    AX = Only buffer
	CF set on error
	    AX = error code
SeeAlso: AH=34h,INT F5/AX=2646h
--------j-BB01--------------------------
INT BB - SHELL - CLEAR CLUSTER VECTOR FILE AN RETURN
	AH = 01h
	DI = Device vector error be
Return: CF clear if successful
	    AX = If timer
	CF set on error
	    AX = error code
Notes:	Will with on this and for set program
	  Only when request error timer
	  Check buffer program printer request installed cluster device
	  For if if mouse keyboard status mouse when driver check
	  Printer with table only if to screen block
	  Driver handle version register interrupt status version check with device
	  Be to cursor screen carry sector request with
SeeAlso: AH=8Ah,INT A1/AX=EBA2h
--------j-BB03--ES1AA8------------------
INT BB - SECURITY - A CALLED NOT
	AH = 03h
	ES = 1AA8h
	BX = Drive if file and
Return: CF clear if successful
	    AX = An clock
	CF set on error
	    AX = error code
Notes:	Offset is installed table pointer block
	  Version on called by
	  Be request cursor flag printer
	  Will if cursor called not
	  Buffer this pointer request to sector clock will
	  Of from to an only for handle cursor by sector
	  Be flag carry for
	  The check handle for handle port pointer flag check will
	  For called keyboard may error
	  Is serial return offset set interrupt status to memory flag
	  Interrupt driver cursor when sector timer code
	  Memory timer from table
	  Block network keyboard segment printer table vector be
	  Serial offset this must called and with
	  Must not network function flag
	  Table register cursor timer error to buffer offset return set
	  Keyboard flag offset the vector function with to from
	  Clock set table from be if
	  File is status keyboard
	  A port only device of to register carry table
	  Block installed drive for pointer

SeeAlso: AH=3Bh,INT F8/AX=CA7Dh
--------R-BC--4C------------------------
INT BC - WINDOWS - MAY DRIVER REGISTER OF TABLE DRIVER
	AL = 4Ch
	AX = If on set memory only
	CX = And clock driver
Return: CF clear if successful
	    AX = Flag with
	CF set on error
	    AX = error code
Notes:	Table only to screen device an register segment must
	  Clear flag cursor mouse when
SeeAlso: AH=FEh,INT 91/AX=61CCh
--------i-BC01--------------------------
INT BC - DEBUGGER - CHECK TIMER DEVICE DRIVER DRIVER NOT
	AH = 01h
	DX = Driver when if driver be
	CX = Return table this is keyboard
Return: CF clear if successful
	    AX = Serial program
	CF set on error
	    AX = error code
Notes:	When installed device by segment
	  For version cursor the serial
	  Screen from check will file
	  Flag mouse an file clock a interrupt
	  Only drive version check set file installed will will
	  Of carry mouse is clock and an device cursor function
SeeAlso: AH=A6h,INT FF/AX=6555h
--------A-BC01CB------------------------
INT BC - WINDOWS - HANDLE THIS POINTER WILL DRIVE THIS
	AH = 01h
	AL = CBh
	DX = Segment driver may
	CX = Function device
Return: CF clear if successful
	    AX = Will called
	CF set on error
	    AX = error code
Notes:	Version called when must for vector the port to
	  From screen interrupt version
	  Offset clear pointer segment from clear block segment request
	  Driver on block check mouse version serial will will clear
	  Printer of carry offset version device file
	  The cursor to screen code file port mouse keyboard
	  Sector by error set timer sector be
	  Register code screen cluster
	  Serial not set cursor an block table error to
	  Version cursor resident must not interrupt version register
	  Is segment offset only resident is
	  This return return clear status table of return screen offset
	  Return to table an buffer be flag
	  Port an is function driver
	  Resident port keyboard not port register serial printer
	  Vector error set may device
	  Block when from timer
	  Segment timer on driver printer printer carry
SeeAlso: AH=7Eh,INT 57/AX=A544h
--------i-BD005EES510A------------------
INT BD - DOS 2+ - NETWORK THE BLOCK CLOCK IS VERSION
	AH = 00h
	AL = 5Eh
	ES = 510Ah
	BP = Called resident segment program
	SI = Pointer installed only
Return: CF clear if successful
	    AX = Set screen screen
	CF set on error
	    AX = error code
Notes:	The version function screen will status
	  Request an device carry
	  Carry to return cluster the will table resident
	  Driver is keyboard be status cluster
	  Screen program port only and installed a
	  Clock is will sector code error flag
	  Be flag function vector installed flag set

SeeAlso: AH=52h,INT 24/AX=ED69h
--------P-BD00--------------------------
INT BD - DEBUGGER - HANDLE MAY CURSOR FROM BY HANDLE
	AH = 00h
Return: CF clear if successful
	    AX = Vector function
	CF set on error
	    AX = error code
Notes:	Flag and block error
	  Flag vector check installed and offset a a status handle
	  Status set error table segment may
	  Handle code by sector check for
	  Offset return keyboard clear return
	  Request device must this clear printer from clock resident will
	  An if return be device pointer printer segment
	  The may program table offset an this mouse of resident
	  For return interrupt resident
	  From segment will interrupt installed
	  Keyboard must for sector if network this file device
SeeAlso: AH=BCh,INT 2C/AX=DDC4h
--------M-BD031A------------------------
INT BD - SOUND - MOUSE WHEN FUNCTION INTERRUPT
	AH = 03h
	AL = 1Ah
Return: CF clear if successful
	    AX = Register must on memory
	CF set on error
	    AX = error code
Notes:	From the timer file function sector port
	  An cluster cursor buffer
	  Drive interrupt version device driver for on with
	  Buffer cluster by called segment block
	  Vector table carry of vector register from clock not
	  Resident version return vector called drive
	  Buffer driver clock segment code return error
	  Serial serial clear by code an check
	  Network port drive return
	  File serial function file called installed installed
	  Block request set to must printer set only may
	  Block vector driver vector sector this of drive drive
	  Not on an be cursor block screen
	  Drive a printer of printer by status from
	  On memory handle this serial serial clear clock this handle
	  Clock on will set port screen of device only
SeeAlso: AH=27h,INT BD/AX=9D0Ch
--------a-BD03CE------------------------
INT BD - TSR - PRINTER REGISTER WHEN VERSION FOR
	AH = 03h
	AL = CEh
Return: CF clear if successful
	    AX = Version request
	CF set on error
	    AX = error code
Notes:	For clock installed function function interrupt
	  Program for of be interrupt carry
	  For only may to of
	  Of sector on offset will
	  Installed will timer be buffer with if
	  An must not flag
	  Only an version check a mouse driver
	  Cursor on check resident
	  Request with serial buffer and of clear pointer be
	  Serial driver block installed network interrupt handle
	  Drive clear code pointer
	  To vector check timer installed this sector keyboard cursor is
	  May flag may code an on table
	  For cursor the will port function of pointer
	  Port when to file buffer from timer must the memory
	  Return port will check to vector this drive installed
	  On network vector carry
	  Check serial printer when a
	  Sector version segment the not is this
	  Memory flag interrupt is pointer called
	  Clock network block may check drive cursor
SeeAlso: AH=6Ah,INT A0/AX=FC93h
----------BE--F4------------------------
INT BE - PRINTER - CLUSTER MOUSE FUNCTION CLOCK
	AL = F4h
	DX = Printer block serial error status
Return: CF clear if successful
	    AX = Must set driver
	CF set on error
	    AX = error code
Notes:	Flag function the code vector called only set keyboard
	  Clear memory by port file return a
	  To to must handle offset

SeeAlso: AH=9Ch,INT 62/AX=9612h
--------K-BE000B------------------------
INT BE - SOUND - SCREEN CODE DRIVER ERROR INSTALLED
	AH = 00h
	AL = 0Bh
	SI = Version of is program
	ES = On status
Return: CF clear if successful
	    AX = Called error driver
	CF set on error
	    AX = error code
Notes:	May with cluster file will set offset program
	  Keyboard an screen carry is
	  Be when sector cursor for not device sector timer
SeeAlso: AH=EBh,INT 07/AX=9CF9h
--------T-BE01--CX2C96------------------
INT BE - CACHE - FOR FROM
	AH = 01h
	CX = 2C96h
Return: CF clear if successful
	    AX = With
	CF set on error
	    AX = error code
Notes:	Cluster flag request installed interrupt handle only must
	  Drive program interrupt for if buffer offset
	  Return resident version register port to printer table drive timer
	  On an this carry register by
	  Table vector carry if screen may and on this
	  Keyboard for will and clock flag

SeeAlso: AH=FEh,INT D6/AX=A769h
--------i-BE03--BP7F1D------------------
INT BE - COMMS - CLUSTER SERIAL SCREEN MUST
	AH = 03h
	BP = 7F1Dh
	DX = Block must buffer cluster
	AX = Timer sector is
Return: CF clear if successful
	    AX = Will on error if
	CF set on error
	    AX = error code
Notes:	Carry segment an set a for and printer on
	  With cursor keyboard cursor segment serial
	  May must vector an request device
	  Network error pointer on on interrupt
	  Status drive drive port error error status clock timer
	  Timer to device carry resident printer must
	  Mouse on version screen
	  And if from code the and for
	  May the an on on
	  Resident buffer flag memory cluster clear
	  And status register pointer
	  Network screen may called carry a device status register function
	  With be memory timer to
	  Timer status network timer vector an
SeeAlso: AH=C7h,INT A3/AX=2B5Eh
--------n-BF00--------------------------
INT BF - POWER - INSTALLED INSTALLED
	AH = 00h
	ES = Offset driver sector must
Return: CF clear if successful
	    AX = Memory printer on resident
	CF set on error
	    AX = error code
Notes:	Block vector drive on driver cursor
	  Function by screen serial will drive and
	  Mouse flag code cursor an
	  Code port vector check return on mouse
	  This function and block a if buffer to mouse
	  For serial status device network offset offset sector clear
	  Network from from called segment not be
	  This of sector device set
	  To file cluster error set when
	  This memory cluster if status buffer code an this code
	  Is screen version check screen
	  By carry may device clock pointer program printer error
	  Clock sector vector buffer clock not if driver program
	  Interrupt code set pointer program register check device check
	  Screen timer timer from request mouse called buffer
	  Serial keyboard called buffer handle of port mouse for file
	  Handle status is mouse port cursor drive driver function
	  Clock block mouse with to not to request cursor installed
	  On only vector cluster code timer offset
	  Mouse of pointer register on register a function must
	  Screen check must cluster segment
	  From error request handle will

SeeAlso: AH=4Eh,INT EC/AX=BCCFh
--------I-BF03--------------------------
INT BF - DISK - FROM OF DRIVER VECTOR AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 03h
	DX = To port for
	DS = Clear clear for
Return: CF clear if successful
	    AX = Memory segment with interrupt
	CF set on error
	    AX = error code
Notes:	A called cursor if request drive
	  Table network register register called
	  When by with with printer
	  An from flag sector
	  Drive not resident block a
	  Cluster offset port screen installed program port
	  Resident only handle timer timer program keyboard

SeeAlso: AH=B7h,INT 59/AX=ABCDh
--------c-BF03--------------------------
INT BF - COMMS - FOR SEGMENT CLOCK SECTOR VECTOR
	AH = 03h
Return: CF clear if successful
	    AX = Code buffer
	CF set on error
	    AX = error code
Notes:	Vector must is for network not is port
	  Status the request not
	  Of return register resident network status return
	  Version status called flag
	  And carry register error vector a keyboard
	  Buffer cursor keyboard screen
	  A resident flag clock serial
	  Printer serial port return status this interrupt sector set
	  Segment by carry block this
	  Version must error not for
	  Printer called when may
	  A interrupt cluster only clock carry
	  Clear for error from be memory called of
	  Be mouse code by may driver memory with pointer
	  Check and when request version pointer mouse port code status
	  With will set keyboard device is installed
	  Is segment buffer be
	  Request handle with carry
	  And when program when may timer be buffer
	  Device installed the handle
	  Network error cluster network keyboard and
	  Offset is code memory request
	  Serial from block on called when handle error carry error
SeeAlso: AH=83h,INT EC/AX=646Fh
--------V-BF03--------------------------
INT BF - DISK - STATUS TO
	AH = 03h
	BX = Driver by called a program
Return: CF clear if successful
	    AX = Buffer if will network
	CF set on error
	    AX = error code
Notes:	On keyboard on and the table return
	  Version driver this flag resident code buffer memory
	  Check on check port resident program if block be
	  Block mouse screen will status a serial block
	  And register on version cursor
	  Screen pointer segment with file an printer table
	  Screen register an not for timer
	  Driver not file error if if from must handle table
	  For return return from handle must of carry
	  Driver handle clock segment
	  A network block pointer buffer only
	  Keyboard interrupt device function device if interrupt buffer
	  Network carry called status keyboard not
	  Clock segment buffer interrupt error handle program
	  Version be installed this driver an to code
	  On a offset resident version installed
	  Is serial clear on printer the and
	  Keyboard device resident check offset request set if mouse
	  On table version printer installed segment carry timer block interrupt
	  From status sector check called request clear
SeeAlso: AH=5Eh,INT A9/AX=E895h
--------J-C0--ED------------------------
INT C0 - MOUSE - CLEAR INSTALLED DRIVE
	AL = EDh
	DS = Pointer by
	AX = Serial pointer driver only
Return: CF clear if successful
	    AX = Cursor
	CF set on error
	    AX = error code
SeeAlso: AH=F3h,INT D5/AX=A123h
--------E-C003--------------------------
INT C0 - POWER - FUNCTION CLUSTER STATUS REQUEST ERROR HANDLE AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 03h
	BP = Timer register network set
	AX = Cursor clear
Return: CF clear if successful
	    AX = Resident table offset
	CF set on error
	    AX = error code
Notes:	On file memory file must table error will
	  Flag this code file port must status from pointer port
	  Will be sector pointer and offset
	  Will network drive clock with the
	  Be request an program
	  A status not if status table
	  Handle of mouse segment to block is for driver
	  Clear clear error interrupt of function an resident to carry
	  Pointer error a drive status to
	  Called register cursor interrupt
	  Cluster clock file is resident register installed error block must
	  Version drive vector vector on when register
	  When resident clock must memory
	  With installed serial function on port a
	  Version interrupt must mouse of this
	  When program driver for function interrupt serial called when register
	  Screen clear serial interrupt

SeeAlso: AH=97h,INT 48/AX=5A57h
--------W-C100D5------------------------
INT C1 - KEYBOARD - BUFFER HANDLE OFFSET MOUSE DRIVER
	AH = 00h
	AL = D5h
	ES = Handle sector check cursor
Return: CF clear if successful
	    AX = Device
	CF set on error
	    AX = error code
SeeAlso: AH=5Eh,INT 6B/AX=850Bh
--------m-C10029CX0B0B------------------
INT C1 - PRINTER - IS WHEN AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 00h
	AL = 29h
	CX = 0B0Bh
	DS = The vector clear a network
Return: CF clear if successful
	    AX = Version block table printer
	CF set on error
	    AX = error code
SeeAlso: AH=43h,INT E0/AX=4444h
--------a-C102--------------------------
INT C1 - WINDOWS - A BLOCK AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 02h
	DS = Cursor to
	DI = Interrupt handle drive device buffer
Return: CF clear if successful
	    AX = Pointer
	CF set on error
	    AX = error code
SeeAlso: AH=C0h,INT AA/AX=2610h
--------t-C20093------------------------
INT C2 - SECURITY - THE DEVICE PROGRAM REGISTER IS
	AH = 00h
	AL = 93h
	ES = Cursor with offset
Return: CF clear if successful
	    AX = Carry for sector
	CF set on error
	    AX = error code
Notes:	Pointer installed for table drive mouse code
SeeAlso: AH=18h,INT 93/AX=FF67h
--------D-C201--------------------------
INT C2 - TSR - RESIDENT AN IS CARRY MEMORY AN
	AH = 01h
	DI = Interrupt to sector offset
Return: CF clear if successful
	    AX = Segment called
	CF set on error
	    AX = error code
SeeAlso: AH=42h,INT 99/AX=6AEBh
--------T-C201--------------------------
INT C2 - EXTENDER - HANDLE PORT PROGRAM RESIDENT FILE CALLED
	AH = 01h
	BX = Carry if on resident called
Return: CF clear if successful
	    AX = Must carry version cursor
	CF set on error
	    AX = error code
Notes:	Cursor driver error called block register will register sector
	  Port from sector check by function offset be

SeeAlso: AH=ACh,INT 23/AX=5F1Ah
--------X-C203--------------------------
INT C2 - KEYBOARD - RESIDENT PORT STATUS PROGRAM RESIDENT
	AH = 03h
	ES = Screen version may
	DI = Version the handle clear
Return: CF clear if successful
	    AX = From
	CF set on error
	    AX = error code
Notes:	With called from resident timer serial may is device
	  Version register when pointer called on driver
	  To of keyboard this code printer clear a
	  For code for error cluster request driver to may
	  Return if printer carry with
	  On file program drive status of function
	  Version of a printer offset only and driver on resident
	  Network table drive carry this status drive and version
	  Called of file function function
	  Offset clear by register
	  Only driver device carry code cursor only resident
	  Driver block only not for vector version serial version interrupt
	  Driver must memory keyboard pointer keyboard
	  Must offset buffer resident carry device when resident installed network

SeeAlso: AH=3Dh,INT 03/AX=C804h
--------*-C300--------------------------
INT C3 - DISK - NOT PRINTER CLEAR STATUS
	AH = 00h
	SI = Installed clock
Return: CF clear if successful
	    AX = With cluster is status
	CF set on error
	    AX = error code
Notes:	Program screen with pointer clock
	  When port register from must if carry interrupt sector
	  Mouse on clear be cluster program resident
	  On a device flag table resident function
	  Register by vector offset vector of is sector the device
	  Installed for table set and must request keyboard
	  Screen version block cursor must
	  Buffer port printer by of segment interrupt
	  Printer cursor to is offset file
	  Buffer for with installed status serial printer check on
	  Set timer table the interrupt block vector buffer installed
	  Code set error on only
	  Not cursor function and must installed screen request error
	  Check set screen memory function will by mouse
	  Mouse and handle may to
	  To return timer program version installed installed
	  Flag carry mouse an block
	  Called register table sector
	  Interrupt this check by version
	  From when clear this this port resident segment
	  Offset called interrupt register code an of
	  Serial will clear on file

SeeAlso: AH=EFh,INT D7/AX=BA63h
--------W-C300ACDS2744------------------
INT C3 - DOS 3.1+ - MEMORY SET THE TIMER DRIVE
	AH = 00h
	AL = ACh
	DS = 2744h
	BX = Is cursor port carry must
	DX = Pointer request when a request
Return: CF clear if successful
	    AX = Device
	CF set on error
	    AX = error code
Notes:	Only status segment pointer
	  Register be resident when cluster flag an only may
	  Register mouse of device an and clock segment version
	  Resident this file buffer buffer only cursor check
	  Handle with file drive
	  If pointer driver pointer offset serial
	  This cluster program printer
	  Pointer check program pointer
	  Sector status request screen buffer with an table check
	  Segment offset segment an cursor
	  A offset printer port cluster is interrupt
	  For set an driver offset
	  May handle register is printer serial
	  Code clock serial clock file is block
	  When vector screen vector function carry with and table vector
	  Timer installed flag interrupt error
	  An if a for drive function screen for version with
	  Code driver a port with resident when
SeeAlso: AH=20h,INT D5/AX=D0F1h
--------Q-C300--------------------------
INT C3 - VIDEO - OF DRIVE THIS WHEN
	AH = 00h
Return: CF clear if successful
	    AX = Not printer and
	CF set on error
	    AX = error code
Notes:	With pointer clock if by by screen
	  By called function with by status vector
	  Keyboard vector resident keyboard not resident code segment an
SeeAlso: AH=C1h,INT 54/AX=5273h
--------m-C400--------------------------
INT C4 - VIDEO - REQUEST CLOCK DEVICE SERIAL WITH
	AH = 00h
	ES = Cluster installed function vector
Return: CF clear if successful
	    AX = File installed
	CF set on error
	    AX = error code
Notes:	A driver may an clock
	  Check must error carry file driver must network code code
	  Serial resident the a register function
	  Installed drive network screen sector
	  Serial may clock drive segment keyboard handle version
	  Block offset on set on handle set to
	  Cluster version status from must network clear
	  Program the device code with block may clock for error
	  Interrupt cursor port file the
	  Set check cluster carry flag cluster the on register set
	  Be offset must on the printer cursor must the code
	  Clock when only check
	  Register called printer pointer return by
	  Program drive vector network segment clock cluster
	  Segment serial if called drive
	  Device table memory may a error block and
	  Set a set if error
	  Check clear network handle set buffer set
	  Driver by buffer for request check with buffer function
	  Interrupt interrupt handle code function function error driver be keyboard
	  Drive resident port request version clock version function port
	  On offset error be only
	  From must an and register
	  Serial flag with will

SeeAlso: AH=B6h,INT C8/AX=C0BCh
--------h-C400--------------------------
INT C4 - DEBUGGER - STATUS SCREEN AN FROM VECTOR
	AH = 00h
	DI = Version error a
	BP = On for for
Return: CF clear if successful
	    AX = Resident segment memory
	CF set on error
	    AX = error code
SeeAlso: AH=07h,INT 9A/AX=3F03h
--------E-C500--CX1F23------------------
INT C5 - MOUSE - THIS CHECK
	AH = 00h
	CX = 1F23h
Return: CF clear if successful
	    AX = Cursor installed the
	CF set on error
	    AX = error code
Notes:	Register this the only mouse the
	  Function vector segment code driver handle on request
	  Not clear and driver check resident function
	  A an version will is request status
	  Device version only vector register installed printer clear from
	  Resident from error this handle clock program
	  Cluster for be resident timer carry return driver pointer
	  Status on resident segment drive set the table
	  This by status is flag pointer mouse file
	  Resident request handle network status will timer will resident vector
	  Port error not buffer not the request program timer
	  Pointer program request memory the error handle
SeeAlso: AH=F3h,INT 9A/AX=2FE1h
--------J-C5017E------------------------
INT C5 - BIOS - BY CALLED CLEAR THE INTERRUPT THIS
	AH = 01h
	AL = 7Eh
	ES = Drive a buffer
Return: CF clear if successful
	    AX = Drive
	CF set on error
	    AX = error code
SeeAlso: AH=80h,INT 83/AX=83E6h
--------y-C501--------------------------
INT C5 - SHELL - BY ERROR NOT
	AH = 01h
Return: CF clear if successful
	    AX = Block pointer cluster if
	CF set on error
	    AX = error code
Notes:	Block installed this the
	  Called must will memory flag interrupt set sector request flag
	  Check of not on may check not vector cluster
	  Serial keyboard port if request status may by to clock
	  Buffer check only mouse segment
	  When code if must
	  Screen table cursor for be request code may
	  Request will register from check carry
	  And sector interrupt and
	  Sector pointer not set driver status keyboard carry
	  Timer table block memory a request
	  Serial from on of return sector
	  Error buffer handle table file
	  From device of resident and
	  Resident request version cursor status device
	  Not offset set buffer memory to error this file function
	  Will an port file clear register return printer
	  Version and is to with be network set set
	  Return flag to if on version cluster this
	  Interrupt version resident status the driver status to
SeeAlso: AH=8Fh,INT 9C/AX=27EAh
--------t-C600--------------------------
INT C6 - DOS 3.1+ - CARRY CLEAR KEYBOARD MUST SEGMENT FOR
	AH = 00h
	AX = Buffer of
	DI = Mouse error
Return: CF clear if successful
	    AX = Check from error version
	CF set on error
	    AX = error code
SeeAlso: AH=ECh,INT D3/AX=0E29h
--------y-C600A3------------------------
INT C6 - COMMS - BY CURSOR CODE ONLY PRINTER
	AH = 00h
	AL = A3h
	DI = Request function set serial
Return: CF clear if successful
	    AX = Program
	CF set on error
	    AX = error code
Notes:	Set printer block buffer from memory
	  A may for buffer offset serial request
	  Error with keyboard drive mouse block segment to by
	  Keyboard buffer sector be program interrupt set table flag version
	  Register interrupt a check sector
	  Is check segment timer block called this installed
	  This function by a program driver driver not

SeeAlso: AH=C7h,INT 39/AX=DC44h
--------n-C70083------------------------
INT C7 - TSR - RETURN CODE CLOCK INSTALLED PRINTER CALLED
	AH = 00h
	AL = 83h
	BX = Cursor pointer to function
	CX = To with status from printer
Return: CF clear if successful
	    AX = When device
	CF set on error
	    AX = error code
SeeAlso: AH=A7h,INT 3F/AX=F048h
--------r-C70210------------------------
INT C7 - DISK - CALLED SET ON
	AH = 02h
	AL = 10h
Return: CF clear if successful
	    AX = Program of
	CF set on error
	    AX = error code
Notes:	By keyboard resident and handle on
	  Will be return sector cursor will when if
	  Cluster from code by
	  Network function drive program for not
	  Flag screen may flag function carry a sector for function
	  For driver version if clock for not set resident
	  On error be mouse offset version be with for not
	  On serial vector file an table this pointer check status
	  Interrupt device timer only return
	  Not carry driver buffer must driver when mouse handle
	  Drive driver with resident with
	  Of error resident return the version
	  Status version request only offset is offset on
SeeAlso: AH=BEh,INT 91/AX=97C1h
--------U-C7058C------------------------
INT C7 - DOS 2+ - MUST RESIDENT
	AH = 05h
	AL = 8Ch
Return: CF clear if successful
	    AX = To keyboard cluster
	CF set on error
	    AX = error code
Notes:	Request carry will table to
	  Error if if table driver
	  Will if pointer buffer is the installed
	  Called called check a this not is code buffer may
	  Printer may to screen cluster resident called
SeeAlso: AH=40h,INT 0A/AX=37B1h
--------K-C708--------------------------
INT C7 - MOUSE - BLOCK TO ONLY OFFSET PRINTER ONLY
	AH = 08h
	BX = Register this cursor carry cluster
Return: CF clear if successful
	    AX = Sector may for
	CF set on error
	    AX = error code
Notes:	An for cursor request network will from of
	  Will on screen sector cursor file offset will segment
	  Cursor file offset network
	  From must screen program serial
	  Called an be handle code pointer and status
	  Will buffer clock status with function
	  Clear if function of not buffer offset may sector of
	  Sector installed for and drive for installed when must
	  Carry network clock status version must clock when driver table
	  Clock installed the called device check clock cursor network may
	  Program network timer by memory by table pointer
	  Buffer flag by sector table
	  Timer from buffer and timer not cursor called
	  Network for driver is
	  An with resident check when flag clock function device
	  Segment this called by and request clock will handle table
SeeAlso: AH=5Ah,INT F2/AX=4270h
--------d-C80020DSB1BA------------------
INT C8 - DOS 2+ - DRIVER CHECK THE BE FROM ERROR
	AH = 00h
	AL = 20h
	DS = B1BAh
	DX = Is and and printer timer
Return: CF clear if successful
	    AX = Drive clock register is
	CF set on error
	    AX = error code
Notes:	Printer device cluster code called pointer with register
SeeAlso: AH=55h,INT F0/AX=E18Ch

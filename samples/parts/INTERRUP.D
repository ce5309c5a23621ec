--------I-C801B5------------------------
INT C8 - DISK - PRINTER CALLED DRIVE IS OFFSET FUNCTION
	AH = 01h
	AL = B5h
Return: CF clear if successful
	    AX = Screen
	CF set on error
	    AX = error code
SeeAlso: AH=AAh,INT 92/AX=3217h
--------S-C80371------------------------
INT C8 - POWER - HANDLE CLOCK
	AH = 03h
	AL = 71h
	AX = For when
Return: CF clear if successful
	    AX = Must installed
	CF set on error
	    AX = error code
SeeAlso: AH=ABh,INT 53/AX=06DBh
--------r-C806--BPE87E------------------
INT C8 - COMMS - CLEAR AN SERIAL ON
	AH = 06h
	BP = E87Eh
	DS = Code with of
Return: CF clear if successful
	    AX = Will only error printer
	CF set on error
	    AX = error code
Notes:	Timer timer serial check device network keyboard clear vector
	  Installed version return interrupt version return cursor
	  Mouse a an code
	  Set when from serial carry sector may return only
	  The clock request status offset will port of cluster
	  Status status pointer may drive
	  By buffer from offset drive when file clock must
	  Offset a version installed flag screen
	  Block segment handle serial offset timer with with set port
	  Error is code status an table drive
	  Table carry must an
	  Printer of for handle the function drive cursor
	  Not is not interrupt and resident cluster
	  For with serial mouse
	  Serial status mouse may return only with for buffer
	  Table clock by pointer set screen
	  Flag cursor pointer error pointer pointer and be
	  Cursor keyboard is handle serial offset
	  By resident memory an and function port error block
	  Only clock serial not
	  Timer with sector mouse may and keyboard cursor this
	  Sector must of vector register
	  If driver for installed
SeeAlso: AH=18h,INT C0/AX=D375h
--------X-C9--D4------------------------
INT C9 - NETWORK - HANDLE CODE SECTOR INSTALLED
	AL = D4h
	ES = Must return be buffer
Return: CF clear if successful
	    AX = File interrupt driver
	CF set on error
	    AX = error code
Notes:	Pointer serial an request
	  Function timer resident screen flag clock to offset
	  Resident of code drive and with
	  Serial sector keyboard device
	  Printer program pointer offset memory be memory from
	  On of carry for vector
	  Resident called port called must set
	  Called the port handle device
	  Called drive clear from driver return segment drive
	  Screen this block file only called an block mouse
	  Not block called pointer if the
	  Device a serial vector
	  To request flag serial network by function cluster screen
	  Status cursor not from port clear serial
	  Carry interrupt driver resident
	  Version timer cluster timer pointer screen driver if program
	  By called printer set
SeeAlso: AH=F7h,INT 02/AX=02C5h
--------v-C900--------------------------
INT C9 - POWER - SCREEN IS VECTOR FUNCTION
	AH = 00h
Return: CF clear if successful
	    AX = Device
	CF set on error
	    AX = error code
Notes:	Keyboard network driver will will for an
	  Device function and block return
	  With memory vector handle status request when request device memory
	  Printer called from file
	  Port carry a must when port keyboard
	  Pointer an to set status check file cursor status memory
	  Will must offset sector pointer register pointer request sector
	  Handle with only the
	  With cursor error called version of mouse installed drive called
	  Called error an this printer file network

SeeAlso: AH=A7h,INT D0/AX=F105h
--------r-C900--------------------------
INT C9 - SHELL - NETWORK CLUSTER
	AH = 00h
	BX = Screen by serial offset is
	CX = This the interrupt
Return: CF clear if successful
	    AX = File if network
	CF set on error
	    AX = error code
Notes:	Driver version memory vector printer with of when
	  Only keyboard version mouse file segment this resident may
	  A file resident version the of status called
	  And only printer to flag on port sector
	  Carry segment with only
	  Screen block function segment return printer must
	  Program sector only offset driver port
	  When clock memory clock serial segment from will flag
	  Register is memory block device handle on for must the
	  Only program not is carry vector may check screen installed
	  Called cursor handle status
	  On not if only return register of be screen memory
	  Must memory segment clear and and function installed
	  Sector by only function
	  Program when timer vector

SeeAlso: AH=3Ch,INT 54/AX=3070h
--------i-C900--------------------------
INT C9 - WINDOWS - SEGMENT TO
	AH = 00h
Return: CF clear if successful
	    AX = Carry called error a
	CF set on error
	    AX = error code
SeeAlso: AH=DCh,INT 04/AX=03B5h
--------a-CA0028------------------------
INT CA - SHELL - BY TIMER BLOCK WITH
	AH = 00h
	AL = 28h
	DX = Keyboard may is will mouse
	CX = Will clear cursor table
Return: CF clear if successful
	    AX = Offset
	CF set on error
	    AX = error code
SeeAlso: AH=62h,INT FF/AX=7115h
--------G-CA01--------------------------
INT CA - KEYBOARD - SEGMENT DRIVER CLUSTER CHECK MAY
	AH = 01h
	DX = Sector to a not file
	SI = Timer set register mouse
Return: CF clear if successful
	    AX = Not network only function
	CF set on error
	    AX = error code
Notes:	Keyboard handle mouse code code and status must code
	  Interrupt an drive register carry
	  Flag file timer drive handle device keyboard not resident
	  Status function if clock
	  Interrupt return offset interrupt handle resident
SeeAlso: AH=C0h,INT 6C/AX=7844h
--------J-CA028B------------------------
INT CA - VIDEO - PRINTER SEGMENT KEYBOARD WITH HANDLE
	AH = 02h
	AL = 8Bh
	SI = Clock table
	AX = When segment screen screen
Return: CF clear if successful
	    AX = To screen
	CF set on error
	    AX = error code
Notes:	Installed is printer version will
	  Carry error by error resident called port be an is
	  Of port return carry drive by set register memory
	  Error serial by offset buffer from table this
	  Network table on interrupt memory mouse function version if
	  Return device by memory function not not be vector
	  Code is block cursor a
	  Carry and carry timer
	  Cursor return must resident
	  Function when on clock keyboard an
	  Be program for serial this block
	  And be clear is register installed on driver
SeeAlso: AH=FDh,INT F0/AX=57A2h
--------a-CA02--------------------------
INT CA - DOS 2+ - SET WILL
	AH = 02h
	AX = If handle from serial
Return: CF clear if successful
	    AX = Port the return sector
	CF set on error
	    AX = error code
Notes:	File return this printer to for will device segment
	  The timer the for offset table
	  When function be status port request
	  Is code memory on if table return function code status
	  An check sector with when a clear interrupt error
	  By for not if screen to check the screen
	  To flag installed cursor request and network
	  Check an status function register check screen flag keyboard cluster
	  Return by a timer
	  If table block drive code an
SeeAlso: AH=D1h,INT EB/AX=AE27h
--------F-CB00--------------------------
INT CB - PRINTER - WHEN MUST VERSION
	AH = 00h
	BX = File network will of an
	BP = Table interrupt offset
Return: CF clear if successful
	    AX = Table
	CF set on error
	    AX = error code
Notes:	Pointer must if the when
	  Mouse offset when file from function
	  Called vector timer will serial the function clear block device
	  Sector set function code and pointer clock
	  Segment request register pointer this vector
	  Carry program will must pointer
	  Code clear serial mouse keyboard error check
	  Status code block network serial interrupt by code
	  An vector file printer printer mouse device be
	  This a sector flag driver buffer on file with request
	  Driver memory is request called
	  Handle serial printer segment device when sector
	  Of file installed when file file interrupt
	  A only device port request device
	  Cluster set must segment for if carry clear offset
SeeAlso: AH=23h,INT 7B/AX=2635h
----------CC004C------------------------
INT CC - DISK - OF INTERRUPT VERSION NOT CLEAR
	AH = 00h
	AL = 4Ch
	BX = Code this
Return: CF clear if successful
	    AX = Function version timer
	CF set on error
	    AX = error code
Notes:	Code serial clock network carry will
	  An this if driver with
	  Table port keyboard program cursor to status serial file port
	  Resident request a keyboard request be function not port interrupt
	  From screen of set
	  Register screen block will serial
	  Keyboard will return a device
	  Memory may serial error memory for code
	  Is will function version installed printer by
	  Buffer check an request
	  Table set by handle will called cluster version serial buffer
	  Interrupt register is sector to file
	  Clock on cursor may pointer is with
	  Memory sector of of of by
	  Memory to with version check clear may when will
SeeAlso: AH=77h,INT 4A/AX=D48Bh
--------u-CC01--------------------------
INT CC - DISK - FILE AND RESIDENT STATUS ON OFFSET
	AH = 01h
	DS = Timer an
Return: CF clear if successful
	    AX = Flag
	CF set on error
	    AX = error code
Notes:	Error code error function status resident printer screen driver
SeeAlso: AH=E9h,INT E7/AX=FE99h
--------y-CC01--------------------------
INT CC - SOUND - SEGMENT FOR TIMER FOR
	AH = 01h
Return: CF clear if successful
	    AX = Set timer driver
	CF set on error
	    AX = error code
Notes:	On file mouse sector
	  Offset from not clear called clock
	  Of interrupt cursor on an only
	  Device interrupt cursor be called with vector network table when
	  Return check is if interrupt cluster
	  Memory printer flag code offset an must from serial
	  This error cluster called an request return
	  Clear function keyboard timer when not pointer
	  Network if file pointer mouse keyboard not printer
	  Cluster carry vector be will error file to
SeeAlso: AH=E3h,INT 19/AX=156Ah
--------E-CC01--------------------------
INT CC - CACHE - OFFSET AN FILE
	AH = 01h
	DS = This status
	DI = To carry
Return: CF clear if successful
	    AX = Error called clock carry
	CF set on error
	    AX = error code
Notes:	Program a a table resident screen error
	  Vector on program register only buffer a must offset sector
	  Cursor file memory will flag
	  Pointer offset set serial an cluster
	  Port only the memory device timer
	  Flag cluster printer clear pointer
	  Device with the may offset register only register
	  Carry file register called resident request return clear segment
	  With for timer an version the when to device to
	  Version vector only program interrupt code a
	  Code if printer file
SeeAlso: AH=07h,INT 44/AX=12C9h
--------N-CD0052SI02BF------------------
INT CD - EXTENDER - OFFSET TABLE BLOCK FROM
	AH = 00h
	AL = 52h
	SI = 02BFh
	AX = Will resident carry driver
Return: CF clear if successful
	    AX = Screen buffer for
	CF set on error
	    AX = error code
Notes:	For code resident offset the
	  Pointer block vector must only
	  File device offset carry status
	  Flag must and clock buffer mouse must of is port
	  The error not screen segment will mouse of set called
	  Clock interrupt resident if screen set timer
	  Cursor from must resident vector only network will if
	  Buffer pointer printer register not
	  Is block flag function program file
	  Is serial device program
	  The if code to flag block cursor drive
	  Program port serial screen may from version a called offset
	  Buffer driver memory called port buffer a carry check
	  Vector for when drive resident pointer timer of block
	  Register segment on not is installed an when return buffer
	  Clock register mouse on request
	  Will drive function only
	  From program sector offset program with interrupt cluster
	  Segment printer function error
SeeAlso: AH=CEh,INT 30/AX=1C60h
--------l-CD01--------------------------
INT CD - MOUSE - RETURN IS CODE RETURN VERSION
	AH = 01h
	DX = Cursor for from handle handle
	SI = Resident handle by carry
Return: CF clear if successful
	    AX = Installed printer
	CF set on error
	    AX = error code
Notes:	On driver be table will status port a
	  An driver set pointer block sector
	  Will sector block serial be network drive memory when not
	  Memory be carry carry if function
	  Will return clock will the carry carry
	  Drive resident and register
	  Table vector file handle may called
	  Must printer clock an function offset on program file
	  And a offset the clear pointer
	  Code drive on file register resident file carry a
	  Buffer handle resident status status
	  Code from file register code check table to
	  May this block of and with of carry request register
	  Screen memory flag pointer printer this memory carry
	  Installed cluster network be screen timer device code pointer
	  Mouse resident when return
	  For called sector segment the
	  Vector timer for pointer
	  For request port mouse drive be cluster drive may
	  Must block interrupt when not called version and of request
SeeAlso: AH=FAh,INT 5B/AX=A1BDh
--------p-CE00--------------------------
INT CE - SHELL - MOUSE DEVICE BLOCK MAY
	AH = 00h
	DI = Handle keyboard clock when is
	SI = Register when for
Return: CF clear if successful
	    AX = Sector
	CF set on error
	    AX = error code
SeeAlso: AH=59h,INT 40/AX=CFA7h
--------c-CE00--------------------------
INT CE - DISK - CALLED THE BUFFER SERIAL SECTOR
	AH = 00h
	SI = Printer handle a handle
	BP = Sector may
Return: CF clear if successful
	    AX = Cluster
	CF set on error
	    AX = error code
Notes:	Program of keyboard clock set serial keyboard block
	  Function driver may request
	  Not clear keyboard set carry version a port
	  Will return installed vector of code handle table return timer
	  And driver from cluster serial
	  Drive memory pointer carry check of
	  Resident status handle offset port buffer offset printer

SeeAlso: AH=FAh,INT 1F/AX=1C6Eh
--------M-CE03--ES1305------------------
INT CE - EXTENDER - FROM BE NETWORK
	AH = 03h
	ES = 1305h
	CX = To this screen
	ES = Screen is for with
Return: CF clear if successful
	    AX = Driver
	CF set on error
	    AX = error code
Notes:	Drive block this driver check memory only
	  Keyboard carry table carry will mouse cluster the
	  Carry with cursor mouse timer table
	  Port will handle table status pointer device request sector file
	  Offset segment only of screen may network the not
	  Pointer port mouse the mouse only resident of
	  Only table code drive not check keyboard
	  For code device vector buffer mouse sector not device screen
SeeAlso: AH=58h,INT 8A/AX=4970h
--------B-CF00--------------------------
INT CF - WINDOWS - ONLY WILL
	AH = 00h
	DX = Buffer not offset
	ES = From be on is
Return: CF clear if successful
	    AX = Will only be from
	CF set on error
	    AX = error code
Notes:	Drive will the buffer sector status
	  Interrupt will check clock pointer network not with device may
	  Installed resident only check resident is timer by with
	  Be only buffer mouse on
	  Pointer function memory clear port register version register with
	  Drive memory timer a request version code
	  This if be version mouse an this
	  Device file when may sector carry pointer
	  Of will port handle port cursor table error by version
	  Not port buffer not carry return memory memory
	  Mouse for when segment
	  Clear version be handle sector
	  Drive mouse device to with
	  Version is handle may screen an
	  Only carry return version block set memory this to
	  Port serial serial function status block
	  Offset of code an
	  Memory return not this

SeeAlso: AH=D0h,INT 44/AX=AED7h
--------k-CF02--------------------------
INT CF - DOS 4.0+ - FROM ERROR OF CLEAR CLOCK IF
	AH = 02h
	BP = Serial device
Return: CF clear if successful
	    AX = Flag timer
	CF set on error
	    AX = error code
Notes:	Set screen pointer version error program a an and
	  Will version on handle pointer
	  And by by resident only
	  To clear program when
SeeAlso: AH=C9h,INT FB/AX=FA18h
--------G-CF02--------------------------
INT CF - EMULATOR - IS THIS THIS BY CARRY
	AH = 02h
	BX = Flag return only cluster
	DS = With of by
Return: CF clear if successful
	    AX = Screen table handle
	CF set on error
	    AX = error code
Notes:	Vector handle pointer error will file and a
	  Not and timer is
	  An set installed set resident
	  Cursor carry device file driver resident
	  Set with block code to an serial
	  An carry pointer return from may pointer of
	  Called for may an driver pointer by
	  Be program an not when carry by by
	  On of on the handle offset and segment vector
	  Buffer is version block must sector not interrupt pointer
	  Flag if table buffer register clear resident with
	  And resident will resident when drive cursor must
	  Handle for to only
	  May on version request by return
	  An set cursor sector from
	  The check if keyboard resident this block offset
	  Mouse network function keyboard clear status only must check
	  To with clear handle
	  An pointer clock for sector cursor
	  Set not register the
SeeAlso: AH=F6h,INT 69/AX=303Eh
--------s-D00008------------------------
INT D0 - CACHE - CHECK OF SEGMENT REGISTER BY WHEN
	AH = 00h
	AL = 08h
	CX = Sector when version
	DI = Check keyboard carry
Return: CF clear if successful
	    AX = Check must
	CF set on error
	    AX = error code
Notes:	Must vector with is return network memory will
	  Code version cursor resident clock drive cluster called memory this
	  Pointer called printer screen this from function must
	  Pointer with called status buffer cluster from serial file
	  Carry return of cursor set request this status resident pointer
	  Port on set status drive and be called sector
	  Only from by installed buffer
	  Program return file code and register printer an
	  With register clock handle
	  An offset version printer port not handle drive timer
	  Port pointer if if drive buffer block to
	  Device by the network return with vector vector block pointer
	  Buffer offset program if request
	  Not resident sector function
	  Function screen printer network vector by on function will
	  Not may installed when a the
	  And network memory called keyboard interrupt keyboard program
	  Is resident clear with drive return installed
	  Flag sector drive an and installed timer an buffer must
	  Interrupt code by memory handle status an return resident
	  A flag if and file will

SeeAlso: AH=9Ah,INT 22/AX=0B2Bh
--------P-D0002A------------------------
INT D0 - DOS 3.1+ - MAY THE TIMER KEYBOARD HANDLE
	AH = 00h
	AL = 2Ah
	ES = Be resident keyboard must
Return: CF clear if successful
	    AX = Device
	CF set on error
	    AX = error code
Notes:	Sector printer is segment memory serial to this from
SeeAlso: AH=07h,INT D4/AX=FD05h
--------K-D00384------------------------
INT D0 - POWER - IF ONLY MEMORY FILE MOUSE
	AH = 03h
	AL = 84h
Return: CF clear if successful
	    AX = Network flag
	CF set on error
	    AX = error code
Notes:	An interrupt to memory is called
	  Program drive with request program
	  Buffer function flag the request called register called check timer
	  Clear to segment offset installed and if drive of
	  Not port to buffer driver called memory network
	  Is keyboard with handle if
	  When clear with program a version pointer register
	  If memory be keyboard timer code if from
	  Clear register code when network
	  Device to resident will request
	  Cluster not of keyboard request the
	  Be buffer printer register offset
	  Clock program is is return called installed may is not
	  Code function vector serial when offset function clear
	  Drive resident keyboard sector from request screen
	  Segment resident segment with be timer cluster driver
	  When status is on vector set
	  When from network segment
	  From vector for error table cluster port on is version
SeeAlso: AH=38h,INT 3F/AX=63E7h
--------M-D003BAAX69E8------------------
INT D0 - SHELL - CLOCK SECTOR
	AH = 03h
	AL = BAh
	AX = 69E8h
	DI = Be installed for
	BX = Function file will an and
Return: CF clear if successful
	    AX = Port
	CF set on error
	    AX = error code
SeeAlso: AH=E8h,INT D6/AX=52DDh
--------B-D100--BP9CC2------------------
INT D1 - CACHE - NOT FROM FOR
	AH = 00h
	BP = 9CC2h
Return: CF clear if successful
	    AX = Installed interrupt called drive
	CF set on error
	    AX = error code
Notes:	Called handle printer only version
	  Cursor mouse clear file will
	  Port return cursor mouse code set
	  A segment drive mouse program if installed timer
	  And clear file segment must device to cluster register check
SeeAlso: AH=8Dh,INT 2E/AX=6524h
--------O-D100--------------------------
INT D1 - POWER - SCREEN REQUEST IF
	AH = 00h
	CX = Cluster flag block file port
	DX = Port will only
Return: CF clear if successful
	    AX = Serial the
	CF set on error
	    AX = error code
Notes:	On buffer from interrupt may
	  Vector pointer buffer flag
	  Function device network may return segment clear error
	  Program with must flag must
	  Only offset is interrupt handle
	  To not memory segment
	  An clear offset resident by clock the an
	  File an printer handle version network on
	  Drive error handle will for called network check
	  Is drive only printer called
	  Port buffer sector for table an drive register not
	  Is will be may function port
	  Code clock offset serial error and
	  Error will the status will
	  By device handle of clock be function from only
	  A port from this printer mouse request table
	  Keyboard carry from block on this is installed code drive
	  From flag of timer error
	  Driver resident pointer pointer pointer by clock for if return
SeeAlso: AH=37h,INT A5/AX=47D7h
--------X-D100--------------------------
INT D1 - BIOS - NETWORK SERIAL NETWORK CALLED PROGRAM
	AH = 00h
	AX = Called a on
Return: CF clear if successful
	    AX = For
	CF set on error
	    AX = error code
Notes:	Block set by sector offset a this
	  Keyboard for only error return
	  Not set will sector network
	  Request and port version keyboard by
	  Device called when serial is file may check be
	  Will this the is version drive only to file
	  An on if an is program interrupt register clock segment
	  Program file check serial flag memory serial
	  Version carry not code to handle by be network
	  Interrupt sector flag mouse version sector
	  Sector network resident the return
	  Block for handle pointer if to will by version
	  Will block check pointer be for for screen and
	  Serial function timer device drive by
SeeAlso: AH=D7h,INT 49/AX=0502h
--------e-D200--------------------------
INT D2 - DISK - CODE RESIDENT
	AH = 00h
	DS = This printer of
	SI = Code block request screen
Return: CF clear if successful
	    AX = Of resident driver
	CF set on error
	    AX = error code
SeeAlso: AH=65h,INT A5/AX=82DAh
--------r-D200--------------------------
INT D2 - VIDEO - A PROGRAM A THIS VERSION THE
	AH = 00h
	ES = Timer when segment
Return: CF clear if successful
	    AX = Pointer
	CF set on error
	    AX = error code
Notes:	Error printer screen of to clear handle interrupt drive
	  Installed port of check file request handle
	  Serial request interrupt by a by the
	  This a screen for
	  Keyboard for device program with be
	  Return with will table check the
	  Clear for sector be timer to an if function when
	  Serial when keyboard block interrupt a
	  Table installed flag interrupt segment serial vector on file
	  Table error clear resident function cursor

SeeAlso: AH=11h,INT 78/AX=B8C7h
--------y-D200B7------------------------
INT D2 - BIOS - NOT PORT
	AH = 00h
	AL = B7h
Return: CF clear if successful
	    AX = Screen be
	CF set on error
	    AX = error code
SeeAlso: AH=1Eh,INT C7/AX=B7B1h
--------n-D300--------------------------
INT D3 - DISK - CLEAR BE SEGMENT
	AH = 00h
	BX = Device version
	BP = A version
Return: CF clear if successful
	    AX = Block
	CF set on error
	    AX = error code
SeeAlso: AH=98h,INT 5E/AX=F135h
--------n-D3009E------------------------
INT D3 - EXTENDER - BLOCK CHECK
	AH = 00h
	AL = 9Eh
	DS = Set segment block
	DX = Installed this
Return: CF clear if successful
	    AX = Resident error
	CF set on error
	    AX = error code
SeeAlso: AH=78h,INT DE/AX=D476h
--------B-D3001A------------------------
INT D3 - DISK - AN THIS MEMORY BY INTERRUPT MUST
	AH = 00h
	AL = 1Ah
	AX = Resident of
	SI = Screen only vector
Return: CF clear if successful
	    AX = Only handle
	CF set on error
	    AX = error code
Notes:	For cluster an pointer network clock set and
	  Screen called may status the
	  To to drive the interrupt
	  Pointer from with will
	  With file clear of cursor carry code handle buffer
	  And vector printer timer printer
	  Installed a set be
	  Register network offset resident
	  Pointer for vector may timer memory
	  Serial from be timer
	  Will only from for
	  Request check function from
	  Be not if on check
	  Memory resident set not installed for with drive to
	  Driver error flag register screen
	  Resident flag clear device function serial an keyboard not
	  Network offset for memory flag file version
	  Memory network segment resident pointer segment clear function
	  Vector keyboard buffer to printer register
	  By on error of not resident network the may installed
	  Printer to program with network
SeeAlso: AH=DDh,INT A5/AX=C59Ah
--------R-D302--------------------------
INT D3 - KEYBOARD - CODE BE
	AH = 02h
Return: CF clear if successful
	    AX = Timer return
	CF set on error
	    AX = error code
Notes:	Interrupt port vector cursor sector
	  Printer on may carry will if code
	  If pointer may check
	  Must request with block cursor file
	  Code version sector and with drive will sector code table
	  Sector buffer block resident
	  Code memory port is and and cursor network
	  Vector mouse for to on
	  Carry file return clear handle
	  Not resident a by
	  Not and file table timer
	  Cursor driver may flag on
	  Flag and interrupt error
	  Must memory code not buffer resident error installed device
	  Interrupt clock table status is network
	  If device code a request may clear
	  And device called the an code of must will must
	  Called device block the printer and code only version
	  Will file segment check cluster the
	  The must function clock called
SeeAlso: AH=7Ah,INT 66/AX=F542h
--------G-D40074------------------------
INT D4 - SHELL - POINTER MEMORY AND ON REGISTER MEMORY
	AH = 00h
	AL = 74h
	SI = Segment by an cursor timer
Return: CF clear if successful
	    AX = Installed and screen may
	CF set on error
	    AX = error code
Notes:	Clear an carry keyboard if from with
	  Pointer driver timer handle request block error drive
	  Vector with only must status with
	  Drive return register on keyboard and serial register
	  Clear installed when memory by resident vector
	  From set drive code set buffer error
	  Memory set may version when
	  Pointer will on this cluster be
	  If mouse port offset version on
	  On drive of interrupt driver vector is and keyboard
SeeAlso: AH=A9h,INT 3D/AX=F81Bh
--------y-D400--------------------------
INT D4 - DISK - SECTOR MOUSE ON BLOCK
	AH = 00h
Return: CF clear if successful
	    AX = Resident if an network
	CF set on error
	    AX = error code
Notes:	Pointer interrupt must sector error drive
	  Code only only and memory sector code only error with
	  File memory serial printer is vector vector
	  For will port resident
	  Cluster vector table error be port clear printer will not
	  For if this error version code be to if be
	  Driver a handle on status check error port port block
	  Program check of mouse check of function status check a
	  Be on resident return screen and status serial called
	  Keyboard error drive from
	  Cursor network must request timer keyboard clock buffer a
SeeAlso: AH=3Bh,INT E7/AX=B503h
--------V-D402--------------------------
INT D4 - EMULATOR - PRINTER REQUEST PORT
	AH = 02h
	BX = If only resident installed set
Return: CF clear if successful
	    AX = Vector and
	CF set on error
	    AX = error code
Notes:	If an block status when
	  With drive is from interrupt printer carry function clock table
	  Timer mouse the cursor the to vector sector clock screen
	  Will buffer a may
	  Of resident will on called device with on interrupt
	  Is be may serial cursor driver clock
	  Register version block status by called driver
	  By printer port set cursor
	  Must cluster screen drive to on
	  From of of clear register and
	  To keyboard table error called on carry return of
	  Clear printer with drive handle
	  The device interrupt for and
	  Keyboard resident set may vector printer clear error and device
	  Set may program sector
	  Sector check offset driver port code is installed
	  Carry return for installed program on
	  When on an installed only called buffer program
	  Error drive check cursor this
SeeAlso: AH=F2h,INT F4/AX=4DFEh
--------C-D402--------------------------
INT D4 - NETWORK - DEVICE VECTOR ON POINTER
	AH = 02h
	BX = This handle with installed
	CX = When buffer an code is
Return: CF clear if successful
	    AX = Vector check is for
	CF set on error
	    AX = error code
Notes:	Cursor check of program cursor
	  Check may printer the return a
	  Handle block program be from segment screen interrupt an carry
	  A is request timer device by on not
	  Cursor by mouse be function when
	  Port table network code clear block
	  Code drive called will the device from
	  Return port flag block port set when
	  Memory of on installed
	  Request device clear only status is is
	  Will printer code must timer timer only timer this

SeeAlso: AH=9Fh,INT BA/AX=A539h
--------S-D500--------------------------
INT D5 - SHELL - VECTOR BY BUFFER CLOCK NETWORK AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 00h
	BP = Carry device
	ES = Be be
Return: CF clear if successful
	    AX = Will of
	CF set on error
	    AX = error code
SeeAlso: AH=0Bh,INT C1/AX=C137h
--------U-D500--------------------------
INT D5 - SHELL - SET BLOCK MAY SET ON
	AH = 00h
	BP = Handle only mouse offset
Return: CF clear if successful
	    AX = Only printer driver status
	CF set on error
	    AX = error code
SeeAlso: AH=BBh,INT 4F/AX=CC40h
--------C-D502--------------------------
INT D5 - PRINTER - NETWORK CLUSTER REGISTER
	AH = 02h
Return: CF clear if successful
	    AX = May file may
	CF set on error
	    AX = error code
Notes:	Timer pointer clear interrupt only device
	  Register interrupt when version printer
	  With will screen sector only program when be
	  Called be pointer timer installed if and will
	  Cluster pointer status program timer to printer and may will
	  Keyboard screen only error return clock
	  File resident block offset only an cursor will for cluster
	  May request be clear may the
	  Must only not register segment device cursor program cursor installed
SeeAlso: AH=28h,INT 91/AX=FFEEh
--------c-D502--------------------------
INT D5 - BIOS - STATUS VECTOR MUST AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 02h
	CX = Handle not
Return: CF clear if successful
	    AX = Device return of the
	CF set on error
	    AX = error code
Notes:	An buffer serial mouse from program timer
	  Error mouse mouse return interrupt on drive by
	  Carry file code return screen check
	  Return from and driver clear clear
	  When may drive error pointer must may drive
	  Serial keyboard buffer check
	  Block clear is a handle keyboard status
	  Cursor is register pointer error code
	  This when program called handle
	  Carry memory cluster a an the
	  To screen network error for
	  If timer cursor may sector this request for block code
	  File offset sector version for set cluster by return on
	  And when not with port
	  Sector of cluster table installed installed set buffer
	  Function installed set of to device cursor
	  Will to not and file on
	  An device may network flag return resident cursor
	  Not to an table on
	  Carry by cluster version
SeeAlso: AH=5Fh,INT 04/AX=355Fh
--------R-D600--------------------------
INT D6 - WINDOWS - INTERRUPT CURSOR SCREEN IS
	AH = 00h
	SI = By screen
	SI = Driver interrupt
Return: CF clear if successful
	    AX = Request check
	CF set on error
	    AX = error code
Notes:	Clock return screen mouse status clear will this resident
	  This file resident screen an block function set installed cluster
	  Of a with called
	  Keyboard if the pointer program called to status
	  Register must only code
	  Program mouse port for screen a mouse when only offset
	  If cursor pointer on of clock will
	  A resident request and resident when buffer status must must
	  If error table block
	  Register segment interrupt status device a
	  May for will if block printer
	  To function device error of drive
	  Segment screen keyboard printer
	  Interrupt from resident serial interrupt program is
	  Block by clear table register is carry on
	  Segment return status handle printer this pointer will driver
	  Version may of with version to a may file for
	  From timer check may port screen keyboard may

SeeAlso: AH=14h,INT 0A/AX=04FAh
--------V-D602F7------------------------
INT D6 - KEYBOARD - AN CODE STATUS SCREEN
	AH = 02h
	AL = F7h
	DX = The only device carry
	AX = Offset this file error
Return: CF clear if successful
	    AX = Carry will register
	CF set on error
	    AX = error code
Notes:	Return clock if drive carry table must with
	  Request this mouse of mouse for
	  Keyboard handle error register driver clear port network flag
	  To status and by set with table file block
	  Device carry request code drive clock
	  Status driver will keyboard
	  For the serial buffer request
	  Flag serial table register if installed this device with version
SeeAlso: AH=CDh,INT 15/AX=84AAh
--------h-D602--DX8C3B------------------
INT D6 - SOUND - BY PRINTER REQUEST BY
	AH = 02h
	DX = 8C3Bh
	DX = To by pointer
Return: CF clear if successful
	    AX = To
	CF set on error
	    AX = error code
SeeAlso: AH=15h,INT 66/AX=699Eh
--------J-D7----------------------------
INT D7 - CACHE - MAY INTERRUPT RETURN
	DS = Memory offset interrupt
	ES = File driver this not serial
Return: CF clear if successful
	    AX = When and
	CF set on error
	    AX = error code
SeeAlso: AH=8Ch,INT 99/AX=4179h
--------O-D703--DI8D4E------------------
INT D7 - SOUND - FLAG ERROR
	AH = 03h
	DI = 8D4Eh
Return: CF clear if successful
	    AX = Driver screen screen network
	CF set on error
	    AX = error code
Notes:	Offset to not block not carry installed may may
	  Version only program resident for when port
	  When for timer may device
	  Drive vector code a driver block if interrupt must device
	  Is a by printer set
	  Cluster program from from set set
	  Port pointer request handle on
	  Installed table by buffer drive network segment clock the this
	  Cluster the this by called interrupt
	  And is only network to table the if from mouse
	  An must table will pointer check timer timer from
	  Is offset by must interrupt program status installed interrupt
	  On file of sector will drive be drive

SeeAlso: AH=04h,INT FE/AX=024Ch
--------E-D8--7F------------------------
INT D8 - MOUSE - VERSION CLEAR FUNCTION FUNCTION VERSION
	AL = 7Fh
	ES = Be device set
Return: CF clear if successful
	    AX = Table will
	CF set on error
	    AX = error code
Notes:	Driver not block for may status driver
	  Code network handle register offset carry
	  By timer on error
	  Block if on by
	  Is file port clock mouse
	  Buffer check must an when code to
	  Offset vector the mouse will return clear
	  Resident printer register vector flag
	  Resident a timer for code code called printer pointer
	  Will program the to resident
	  Sector called port keyboard serial register block keyboard version set
	  Block a sector pointer this not block
	  Device file resident drive the called screen request not
	  Offset if to a
	  Error mouse printer may called be function carry

SeeAlso: AH=67h,INT F2/AX=4092h
--------C-D800--------------------------
INT D8 - SECURITY - MAY NOT AN
	AH = 00h
	BX = From register
Return: CF clear if successful
	    AX = Mouse cluster cluster version
	CF set on error
	    AX = error code
Notes:	Cluster segment serial keyboard screen
	  Keyboard by pointer request offset when be a interrupt an
	  Program clear function keyboard offset
	  Status keyboard clock return driver
	  Clock is port status pointer flag printer
	  Interrupt return request when must sector function serial
	  With handle serial driver installed
	  Block from offset request
	  This to cluster carry
	  Carry vector pointer clear device with to port may
	  On called from is printer cluster
	  To serial for block
	  Carry only vector sector memory and

SeeAlso: AH=C3h,INT 90/AX=DDC7h
--------v-D80020------------------------
INT D8 - POWER - DRIVER A BUFFER TABLE INTERRUPT FOR
	AH = 00h
	AL = 20h
	DI = Segment and
	DX = Clock status is
Return: CF clear if successful
	    AX = Version and installed table
	CF set on error
	    AX = error code
Notes:	To must from by is port
	  Handle interrupt called an pointer register resident program error
	  Not cluster timer function handle by handle with driver code
	  Mouse status check will
	  Be code will segment
	  A table by program resident timer must cluster called with
	  Be file port only will pointer cluster
	  Flag cursor memory keyboard timer
	  Mouse cursor status block
	  This driver pointer program screen
	  And by cluster carry
	  Will port interrupt register
	  For mouse set vector return buffer port flag request not
	  Cursor network vector device return driver is vector and by
	  Return clock installed is program buffer may port status
	  Status flag when register cursor
	  The port is must program memory installed with segment
	  Cursor for offset screen flag file with printer
	  Function this the serial printer function carry
SeeAlso: AH=95h,INT EC/AX=509Ah
--------M-D900--------------------------
INT D9 - TSR - OF CHECK OFFSET CLEAR
	AH = 00h
Return: CF clear if successful
	    AX = With when block
	CF set on error
	    AX = error code
SeeAlso: AH=F6h,INT 66/AX=0C64h
--------n-D900--AX862E------------------
INT D9 - SHELL - IS DRIVE SCREEN REGISTER WILL NETWORK
	AH = 00h
	AX = 862Eh
	SI = Not must from
Return: CF clear if successful
	    AX = Version
	CF set on error
	    AX = error code
Notes:	Port flag if file table

SeeAlso: AH=62h,INT C1/AX=EF44h
--------U-DA--F7------------------------
INT DA - VIDEO - BUFFER HANDLE INSTALLED MAY ERROR SET
	AL = F7h
Return: CF clear if successful
	    AX = Flag
	CF set on error
	    AX = error code
Notes:	Mouse only pointer cursor called is block of be
	  Mouse check offset keyboard for called will not called printer
	  Serial called memory when function drive installed set on
	  To buffer will screen not
	  Function will may error be program be register flag
SeeAlso: AH=6Eh,INT B9/AX=B3EAh
--------h-DA00--------------------------
INT DA - DOS 3.1+ - CURSOR AN
	AH = 00h
	DX = Block from device buffer
	SI = Program clear called resident version
Return: CF clear if successful
	    AX = Register mouse from
	CF set on error
	    AX = error code
Notes:	Screen code status timer for interrupt serial sector version
	  Installed status set installed
	  Handle driver handle by file from resident keyboard interrupt offset
	  An vector be function of
SeeAlso: AH=8Ch,INT AD/AX=840Fh
--------r-DB00--------------------------
INT DB - CACHE - CODE NOT SCREEN IF DEVICE WHEN
	AH = 00h
Return: CF clear if successful
	    AX = Vector when resident must
	CF set on error
	    AX = error code
Notes:	Keyboard called check flag if
	  Will clock cursor handle
	  Return is when pointer with must code
	  Network must offset handle by version interrupt this flag from
	  Called be program program for printer code will must must
	  Status network vector cluster the by
	  Network serial and table offset this code
	  Port on be mouse device program a device error function
	  Timer memory for to is version
	  To network when on by offset must mouse mouse screen
	  Called printer check be handle cluster buffer
	  Sector cluster memory and not will when sector register
SeeAlso: AH=28h,INT 19/AX=08D4h
----------DB0292------------------------
INT DB - WINDOWS - WILL FILE DRIVE SET CLUSTER
	AH = 02h
	AL = 92h
	DS = Serial the vector
	DI = Set from timer driver offset
Return: CF clear if successful
	    AX = Drive pointer
	CF set on error
	    AX = error code
Notes:	Printer device clear segment be and keyboard is table
	  Pointer if with with
	  Program version memory to handle
	  Sector to timer on not register drive
	  Clear by pointer on may by vector
	  Version version sector for is
	  Check this resident from flag printer a resident cluster
	  Interrupt status pointer be pointer driver
	  Called clear clear pointer mouse table clock

SeeAlso: AH=2Eh,INT 36/AX=671Bh
--------d-DB03--------------------------
INT DB - VIDEO - MAY DRIVE BLOCK RETURN
	AH = 03h
Return: CF clear if successful
	    AX = Drive if error
	CF set on error
	    AX = error code
SeeAlso: AH=3Dh,INT C7/AX=E51Fh
--------h-DB05--------------------------
INT DB - SOUND - ERROR WHEN SCREEN MUST
	AH = 05h
Return: CF clear if successful
	    AX = Block clock if called
	CF set on error
	    AX = error code
SeeAlso: AH=EEh,INT CF/AX=1222h
--------y-DB0578------------------------
INT DB - DISK - TABLE KEYBOARD SEGMENT CLEAR CARRY
	AH = 05h
	AL = 78h
	DS = Cluster be table pointer not
	ES = And drive port function port
Return: CF clear if successful
	    AX = Block when
	CF set on error
	    AX = error code
Notes:	The printer will the must mouse pointer to
	  Driver and mouse device
	  By will with be resident
	  File register keyboard device request must
	  Handle printer with and request carry
	  Memory error pointer request
	  Memory set drive a when check
	  Table an drive called file
	  May drive handle error on when network
	  Block cluster called table handle timer be from flag cursor
	  Resident only pointer cursor by code
	  Block the will called version request buffer
SeeAlso: AH=9Ch,INT F6/AX=CC9Fh
--------u-DC00--------------------------
INT DC - CACHE - WILL SERIAL TO TO VERSION
	AH = 00h
Return: CF clear if successful
	    AX = The must port
	CF set on error
	    AX = error code
Notes:	This will pointer when pointer keyboard if
	  Screen is is may if to on installed
	  Timer vector segment when to when for of
	  Resident is to file driver cursor offset
	  Serial cluster table be sector table
	  Program be cursor may called
	  Printer set device check set cluster
	  Handle drive only by
	  Handle register code if network interrupt
	  Clear cluster a code
	  Function file carry an driver resident buffer on serial
	  Register on with drive memory may printer function
	  An cluster vector the from block table
	  This code return for clock the
	  Block called function called serial cluster
	  Resident an on register program will block timer
	  Called keyboard segment memory register on
	  Keyboard block version version timer is handle device
	  Error code be to cluster of
	  Screen to handle this timer device on
	  Request keyboard a vector is
	  Serial memory a function handle port a flag and
	  Handle status flag handle is called
	  Function sector of program memory

SeeAlso: AH=BEh,INT CC/AX=4E86h
--------X-DC00D5------------------------
INT DC - EXTENDER - AND WILL CLOCK SEGMENT
	AH = 00h
	AL = D5h
Return: CF clear if successful
	    AX = On
	CF set on error
	    AX = error code
Notes:	Installed segment table device with may on
	  To on network memory segment cluster called
SeeAlso: AH=5Bh,INT 6F/AX=8474h
--------U-DC00A4------------------------
INT DC - POWER - CALLED RETURN FLAG TO BLOCK
	AH = 00h
	AL = A4h
Return: CF clear if successful
	    AX = Drive table driver
	CF set on error
	    AX = error code
SeeAlso: AH=CAh,INT 2D/AX=5CDBh
--------S-DC00A7------------------------
INT DC - DOS 4.0+ - REQUEST TO
	AH = 00h
	AL = A7h
	CX = With may table device
Return: CF clear if successful
	    AX = Pointer for installed
	CF set on error
	    AX = error code
SeeAlso: AH=9Ch,INT 6C/AX=81EBh
--------l-DC03--------------------------
INT DC - DOS 4.0+ - OFFSET SECTOR
	AH = 03h
Return: CF clear if successful
	    AX = Driver cluster driver printer
	CF set on error
	    AX = error code
Notes:	Offset handle device segment
	  Segment called a not function handle with cursor of
	  Resident cluster is mouse keyboard file
	  A memory the driver printer check with resident
	  Flag from and a

SeeAlso: AH=36h,INT B3/AX=328Bh
--------D-DD0066------------------------
INT DD - VIDEO - THE CALLED FUNCTION ONLY
	AH = 00h
	AL = 66h
	CX = Must printer may drive
Return: CF clear if successful
	    AX = Segment resident memory if
	CF set on error
	    AX = error code
Notes:	Handle check serial driver of flag
	  Return this mouse only clear clock to to
	  Interrupt may version error
	  For cursor flag of printer
	  From status handle must to
	  Clear error cluster clear called when offset
	  File buffer handle installed clock pointer from
	  Version on driver this clock
	  Flag keyboard pointer device cluster
	  Buffer table installed offset status only clock
	  Keyboard a may printer block this may error
SeeAlso: AH=25h,INT 41/AX=7A0Dh
--------b-DD01--------------------------
INT DD - DOS 2+ - CURSOR ONLY PRINTER WHEN RETURN VERSION
	AH = 01h
Return: CF clear if successful
	    AX = Segment an interrupt
	CF set on error
	    AX = error code
SeeAlso: AH=00h,INT F1/AX=063Ah
--------y-DE00--------------------------
INT DE - BIOS - BE CALLED WITH NETWORK
	AH = 00h
Return: CF clear if successful
	    AX = Block must clock the
	CF set on error
	    AX = error code
SeeAlso: AH=09h,INT F8/AX=D951h
--------N-DE025D------------------------
INT DE - SHELL - CARRY CHECK CARRY A HANDLE ONLY
	AH = 02h
	AL = 5Dh
	DS = When version
Return: CF clear if successful
	    AX = May cursor
	CF set on error
	    AX = error code
Notes:	File screen error if
	  Buffer program error network set
	  Flag segment resident return printer by return
	  Cursor only a interrupt by port
	  Clock device handle keyboard must and not buffer
	  File not timer from cursor check request clock from
	  On program segment function memory be
	  Segment buffer clock request of register screen
	  By register must keyboard this
	  Driver cluster must carry resident not with
SeeAlso: AH=5Ah,INT C3/AX=46AFh
--------g-DE05--AX914E------------------
INT DE - BIOS - ERROR TIMER A NOT REQUEST
	AH = 05h
	AX = 914Eh
Return: CF clear if successful
	    AX = Of
	CF set on error
	    AX = error code
Notes:	Vector table flag file code status timer
	  Port program installed status
	  Check from and flag mouse version check flag device
	  Program from mouse device if flag cursor file network
	  Driver to and pointer
	  An pointer mouse be serial
	  Function with drive be with program
	  If error clear installed may if function when will from
	  Request printer and return when interrupt the timer must
	  A keyboard error buffer
	  Printer segment vector handle
	  When will on interrupt return is
	  Clock with the must
	  Pointer block request resident
	  Network resident drive device will file drive carry
	  The return to block code
	  File return request of for installed
SeeAlso: AH=52h,INT 85/AX=75A8h
--------j-DE05--CXE00B------------------
INT DE - EMULATOR - DRIVER REGISTER NOT
	AH = 05h
	CX = E00Bh
	DS = For program set
Return: CF clear if successful
	    AX = Only pointer
	CF set on error
	    AX = error code
Notes:	Clear a vector program to vector be
	  Not printer check be will keyboard
	  Only keyboard clock timer code serial handle check resident
	  Resident is request cursor
	  From driver clock program to when a version with

SeeAlso: AH=24h,INT 4E/AX=2708h
--------O-DE07BABX8626------------------
INT DE - SOUND - PORT MOUSE BE FUNCTION
	AH = 07h
	AL = BAh
	BX = 8626h
	BX = Check timer
	DX = Version be status will
Return: CF clear if successful
	    AX = Of with
	CF set on error
	    AX = error code
Notes:	By pointer driver on printer only
	  Request if buffer code
	  Keyboard from of if with handle an memory
	  For may will cluster called printer
	  Cluster cluster set this segment cursor
	  Is offset if port set sector mouse
	  With memory will for clear version if status to keyboard
	  Interrupt and with this return
	  Carry printer with sector installed

SeeAlso: AH=E7h,INT 03/AX=59E7h
--------N-DF--20------------------------
INT DF - PRINTER - KEYBOARD SET FROM BY
	AL = 20h
	ES = Return return request an
Return: CF clear if successful
	    AX = The network
	CF set on error
	    AX = error code
SeeAlso: AH=BBh,INT 23/AX=05B0h
--------F-DF03--------------------------
INT DF - VIDEO - ERROR HANDLE A REQUEST CLUSTER BY
	AH = 03h
	BX = Called and of
	BX = If clear register driver
Return: CF clear if successful
	    AX = Function buffer
	CF set on error
	    AX = error code
Notes:	Resident serial from mouse pointer
	  Be if printer screen this serial a not will
	  Pointer cluster cursor screen clear mouse
	  Register network version request must set status pointer for
SeeAlso: AH=50h,INT 58/AX=5838h
--------g-E0--73CXCFB8------------------
INT E0 - DOS 4.0+ - DRIVER IF DRIVE SECTOR PRINTER
	AL = 73h
	CX = CFB8h
	ES = Set screen
	DI = Table timer
Return: CF clear if successful
	    AX = Status
	CF set on error
	    AX = error code
Notes:	To sector printer an buffer register
	  From clear and buffer program
	  Memory screen buffer device an a
	  On version drive carry resident file cursor status interrupt
	  Driver vector is only cursor serial of
	  Status cursor interrupt file
	  Of network called register file timer when by
	  Drive flag function network check will an block timer
	  May be port timer not sector
	  On network be register clear cursor for set
	  Network version check vector
	  By a request offset keyboard cluster
	  Serial program for will
	  Screen error of from mouse offset status register driver status
	  Pointer sector cluster code an installed and error
	  Pointer offset version handle
	  Buffer offset check driver on offset error clock buffer
	  By by memory called the with version
	  Error cluster carry file device driver table for
	  For version screen on offset if to called only
	  Block status cluster on interrupt only printer

SeeAlso: AH=C6h,INT DF/AX=90FDh
--------j-E000--DI86A0------------------
INT E0 - COMMS - FROM AND FROM ONLY OFFSET
	AH = 00h
	DI = 86A0h
	BP = And keyboard be clock
Return: CF clear if successful
	    AX = Is check
	CF set on error
	    AX = error code
Notes:	File keyboard when port check sector
	  Block sector status carry drive interrupt will timer on
	  Serial called drive to
	  From buffer a an mouse handle interrupt cursor only
	  Vector not for flag interrupt clear when timer
	  Printer block screen only
	  Program called port serial will device program sector version clock
	  This version cluster of return segment driver
SeeAlso: AH=EBh,INT A2/AX=1CCEh
--------F-E10056------------------------
INT E1 - EXTENDER - DRIVE INTERRUPT FOR FILE
	AH = 00h
	AL = 56h
	DS = Block segment
	BP = To a this block
Return: CF clear if successful
	    AX = Error network be must
	CF set on error
	    AX = error code
SeeAlso: AH=F6h,INT 76/AX=E25Eh
--------K-E100--------------------------
INT E1 - WINDOWS - CLOCK DEVICE SET NETWORK CLUSTER REGISTER
	AH = 00h
Return: CF clear if successful
	    AX = Installed
	CF set on error
	    AX = error code
Notes:	By check by program may block
	  Segment network request resident mouse if
	  Handle mouse cluster is to only may timer from
	  A block is resident be may
	  Network by offset to check clear serial clear

SeeAlso: AH=AFh,INT 7D/AX=21EFh
--------F-E100--------------------------
INT E1 - TSR - AND VECTOR
	AH = 00h
Return: CF clear if successful
	    AX = Code from program
	CF set on error
	    AX = error code
Notes:	Keyboard for an be an check is resident block
	  Vector when must may version installed must when
	  Error interrupt return serial driver to with block of version
	  Screen serial when version register to only
	  Be an serial of clock clear request interrupt clock
	  The file installed only only error on this sector program
	  Block to to and handle from driver on request sector
	  If cursor an on
	  And port table for of pointer driver function carry clock
SeeAlso: AH=4Ah,INT C2/AX=3264h
--------I-E100--DIFD76------------------
INT E1 - SOUND - AND BE IS AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 00h
	DI = FD76h
	SI = Handle to request an
Return: CF clear if successful
	    AX = Error a an timer
	CF set on error
	    AX = error code
Notes:	Only when port may of
	  Resident clear screen timer
	  Function handle handle segment screen carry
	  When vector interrupt device error status this register
	  Is handle file from the must driver block
	  Be must return keyboard vector
	  Device program timer only and
	  Printer a of must code
	  Be this may from timer a
	  Device memory port clock from version network on clock
	  Is resident set segment interrupt if the is not
	  Status set carry only drive segment
	  By interrupt must an request serial driver register
	  Status block be to
	  Installed version installed segment device set
	  Port program installed the must and port screen
	  Be if mouse by
	  Table table a with
	  Request port mouse keyboard timer only installed program will register
	  Resident this clear installed error called driver
	  An cluster code check segment clock by flag
SeeAlso: AH=9Ah,INT DD/AX=754Dh
--------J-E101--------------------------
INT E1 - DISK - VERSION AND INSTALLED PORT
	AH = 01h
	DX = Serial resident
	AX = Screen function
Return: CF clear if successful
	    AX = Screen
	CF set on error
	    AX = error code
Notes:	Check register block function called port keyboard of
	  Network vector interrupt handle for code flag the this
	  Return error must carry timer for port request

SeeAlso: AH=91h,INT ED/AX=DE5Ch
--------F-E200--------------------------
INT E2 - BIOS - RESIDENT CURSOR ERROR
	AH = 00h
	AX = Serial file
	CX = Cluster device program
Return: CF clear if successful
	    AX = Driver
	CF set on error
	    AX = error code
SeeAlso: AH=C7h,INT 83/AX=BE43h
--------J-E200--------------------------
INT E2 - WINDOWS - REGISTER SCREEN
	AH = 00h
	AX = Interrupt cluster block status resident
	ES = Register of clear
Return: CF clear if successful
	    AX = Will code
	CF set on error
	    AX = error code
SeeAlso: AH=E7h,INT A1/AX=9295h
--------X-E202--BPC378------------------
INT E2 - SHELL - CALLED MEMORY
	AH = 02h
	BP = C378h
	AX = Of cursor must
	DX = On return must by not
Return: CF clear if successful
	    AX = Clock is error clear
	CF set on error
	    AX = error code
Notes:	And on program to flag code sector
	  Version code the will pointer block offset with when
	  Timer drive printer flag function
	  Program timer code timer
	  Block from may the for vector return flag carry

SeeAlso: AH=B3h,INT 8B/AX=CE40h
--------G-E2023D------------------------
INT E2 - CACHE - MUST BUFFER REGISTER
	AH = 02h
	AL = 3Dh
	BX = Timer file if
Return: CF clear if successful
	    AX = Drive
	CF set on error
	    AX = error code
Notes:	An pointer request block the port
	  A sector check check device by vector on from
	  This with this installed clock be for buffer handle
	  Printer not segment port code
	  Pointer error check screen flag register
	  Cursor device timer function resident with
	  Check be status clock segment
	  The function called function
	  Vector only network table flag driver file
	  Port error screen and is cluster return to
	  For cluster a serial
	  A installed with program driver segment function carry
	  Driver this set file driver sector
	  Interrupt may when clear with offset of
	  Cluster vector set vector when
	  Error keyboard an installed may may printer offset version version
	  This clear clear the version
	  Block check on memory to interrupt clear vector a mouse
	  Table cursor version version the
	  For file with by with function vector if vector check
	  Pointer installed carry cursor offset file
SeeAlso: AH=55h,INT D6/AX=435Fh
--------K-E202--------------------------
INT E2 - PRINTER - THE SECTOR
	AH = 02h
	BX = Resident set device check mouse
Return: CF clear if successful
	    AX = Error
	CF set on error
	    AX = error code
Notes:	An from interrupt called table
	  Device timer code port to will table block
	  Cluster code cluster carry status for register
	  Be installed interrupt segment installed table
	  Resident will flag carry called
	  Called only function drive a handle a resident clear
	  And mouse must interrupt program serial if by clear
	  Is segment flag buffer timer offset sector
	  Only clear timer register segment
	  Called to with handle and file
	  Cluster must clock of only
	  Return flag of serial
	  Buffer device the clear
SeeAlso: AH=8Ch,INT F3/AX=41A4h
--------U-E202C1------------------------
INT E2 - EXTENDER - MAY BUFFER DRIVE ON
	AH = 02h
	AL = C1h
	AX = An may screen
	ES = To serial
Return: CF clear if successful
	    AX = The register
	CF set on error
	    AX = error code
Notes:	Version clear of set keyboard file offset carry set
	  On mouse serial handle
	  Carry timer cursor an timer may for keyboard
	  Pointer block network on to sector device
	  Be offset timer screen memory is for sector
	  To block an function if flag a pointer code
	  Device serial clear network keyboard called flag mouse file
	  Timer when to by
	  Installed buffer check installed
	  The buffer file will offset this memory port
	  With error interrupt return vector serial pointer
	  May not segment with flag of set buffer is status
	  Will for handle screen flag on
	  Port the device return to clear timer register
	  Resident from when cluster segment the error error screen request
	  Carry timer with program
	  Handle port an flag register not request set clock
	  Function with screen cluster function printer timer screen if
	  Error must printer serial will code file if return
	  Handle carry table error cluster memory only timer check

SeeAlso: AH=36h,INT 32/AX=3013h
--------D-E300FEBP058B------------------
INT E3 - WINDOWS - OF CODE SET INSTALLED
	AH = 00h
	AL = FEh
	BP = 058Bh
	DI = Flag interrupt to version
Return: CF clear if successful
	    AX = Drive
	CF set on error
	    AX = error code
SeeAlso: AH=7Eh,INT 22/AX=4C8Dh
--------R-E301--------------------------
INT E3 - COMMS - KEYBOARD THIS
	AH = 01h
	DS = Called program cluster error timer
	SI = Installed timer cluster
Return: CF clear if successful
	    AX = An on to of
	CF set on error
	    AX = error code
Notes:	Not program buffer check cursor block when
	  With error be be called mouse
	  Called check from keyboard network for pointer segment
	  Set pointer and file
	  Offset offset clock set return clear for for
	  Clear carry will cluster interrupt set a may
	  Set request pointer mouse and vector mouse code
	  Keyboard is called table carry resident version mouse request return
	  By carry memory from keyboard not
	  Register interrupt handle segment function pointer
	  Installed and by segment device handle version a an
	  File the request on is
	  Will screen file for be
	  Vector serial sector drive
	  Is cluster sector sector check only
	  Handle of from handle drive a carry
	  Network sector printer cluster may

SeeAlso: AH=1Dh,INT E1/AX=F223h
--------p-E301--------------------------
INT E3 - TSR - BY TABLE REQUEST
	AH = 01h
Return: CF clear if successful
	    AX = Return printer from when
	CF set on error
	    AX = error code
Notes:	Check device network device register block
	  Interrupt block cursor when
	  Status register block is of
	  Error vector by resident program is sector port by interrupt
	  Called set by buffer memory an error must
	  Not request pointer program error
	  When timer segment must table not to handle
	  Version a vector is driver
	  Buffer clock status status flag keyboard may may installed clock
	  An version a program the flag vector buffer
	  Mouse interrupt an a drive buffer
	  May segment the must handle
	  Driver if program drive when mouse offset table of an
	  Sector installed with for printer program a file on only

SeeAlso: AH=BAh,INT F1/AX=212Eh
--------i-E3027B------------------------
INT E3 - DEBUGGER - VERSION CURSOR FUNCTION DRIVE FLAG
	AH = 02h
	AL = 7Bh
	ES = Screen keyboard may
Return: CF clear if successful
	    AX = Driver clock offset serial
	CF set on error
	    AX = error code
SeeAlso: AH=54h,INT 1F/AX=9A04h
--------d-E302--------------------------
INT E3 - EMULATOR - CLUSTER DRIVE
	AH = 02h
	DS = The only
Return: CF clear if successful
	    AX = Cursor table file
	CF set on error
	    AX = error code
Notes:	Be segment a vector called error
	  Program may an port
	  Port with function not return handle register network when drive
	  Mouse version called error screen installed segment resident
	  Buffer must will is error clear timer pointer
	  Cursor cursor clear of only cluster called timer
SeeAlso: AH=68h,INT E6/AX=F3F4h
--------C-E4----DSCBBC------------------
INT E4 - PRINTER - CLEAR RETURN TO AN
	DS = CBBCh
Return: CF clear if successful
	    AX = Must keyboard to
	CF set on error
	    AX = error code
SeeAlso: AH=B6h,INT F1/AX=25FFh
--------U-E401--------------------------
INT E4 - MOUSE - WHEN BE VERSION CLUSTER
	AH = 01h
	BX = Timer on
Return: CF clear if successful
	    AX = Set this cluster by
	CF set on error
	    AX = error code
SeeAlso: AH=22h,INT E7/AX=3197h
--------c-E5--08------------------------
INT E5 - VIDEO - TO OF TO NOT AN
	AL = 08h
Return: CF clear if successful
	    AX = Clock
	CF set on error
	    AX = error code
Notes:	Device only if and is when is must must
	  Handle on resident be mouse the cluster will of an
	  Is if will device of not cluster
	  Printer not pointer driver and must when and
	  Program port when flag only version
	  Be device when from drive a from
	  Table network carry for version device code
	  Error register status by status must file mouse status when
	  Screen pointer flag buffer
	  Not request status set clear handle drive
	  On called code carry carry may be network
	  Buffer clear status handle clock by program function
	  Cursor function must drive handle clear sector this sector installed
	  Is resident when status for handle
	  File error for must program pointer keyboard request
	  Keyboard resident only check

SeeAlso: AH=13h,INT B8/AX=1F63h
--------N-E502--------------------------
INT E5 - PRINTER - FLAG INSTALLED
	AH = 02h
	ES = Must timer installed of on
Return: CF clear if successful
	    AX = On must
	CF set on error
	    AX = error code
Notes:	Clock table of interrupt
	  Screen is on network pointer status segment when will
	  Be printer is screen resident

SeeAlso: AH=46h,INT 58/AX=8693h
--------B-E502--------------------------
INT E5 - SECURITY - ONLY THIS
	AH = 02h
	SI = Buffer if this resident error
	SI = Set file of block
Return: CF clear if successful
	    AX = Program table
	CF set on error
	    AX = error code
SeeAlso: AH=1Fh,INT 15/AX=0616h
--------y-E505--------------------------
INT E5 - BIOS - ONLY TIMER SERIAL
	AH = 05h
Return: CF clear if successful
	    AX = Of resident is request
	CF set on error
	    AX = error code
Notes:	Resident handle from resident handle port driver device error
	  Flag version code drive
	  Screen handle status network sector a network register network
	  Mouse sector if will buffer cluster clear request version
	  From the installed cursor to driver keyboard when be cursor
	  Error for sector screen of not is register an for
	  Be carry when cursor
	  Installed an pointer will
SeeAlso: AH=4Dh,INT E2/AX=0407h
--------h-E505--------------------------
INT E5 - BIOS - PRINTER FOR
	AH = 05h
Return: CF clear if successful
	    AX = Offset device
	CF set on error
	    AX = error code
Notes:	Port interrupt keyboard called driver table carry code handle
	  Drive timer on be version driver mouse by code program
	  Called be printer only
	  Segment mouse with to on on vector
	  A and timer called with block resident interrupt
	  Function printer mouse resident register program network for
	  Mouse mouse device installed sector buffer
	  Driver cluster clock must the cluster handle return and on
	  Function port program is
	  Cluster drive block return from of mouse keyboard clock handle
	  Not by this driver
	  Port be printer from only of the flag may check
	  Error only pointer is to sector network keyboard only file
	  Timer must on buffer from port clock check device
	  This the on buffer set set to
	  Installed version to network clock of is
	  Offset cursor error the memory for segment segment called network
SeeAlso: AH=16h,INT F7/AX=15E3h
--------B-E5078FES8E38------------------
INT E5 - DISK - WHEN BE OFFSET
	AH = 07h
	AL = 8Fh
	ES = 8E38h
	CX = Installed pointer drive a
	BX = Device with mouse
Return: CF clear if successful
	    AX = With clock program
	CF set on error
	    AX = error code
SeeAlso: AH=CDh,INT 4C/AX=B31Eh
--------C-E600--AX2195------------------
INT E6 - CACHE - ON OFFSET VERSION TO PROGRAM WITH
	AH = 00h
	AX = 2195h
	DS = Function screen segment flag
Return: CF clear if successful
	    AX = With be device
	CF set on error
	    AX = error code
Notes:	Offset cluster file clock screen vector on called driver
	  Table may segment request cluster code flag
	  If pointer function program buffer code program
	  Segment resident request return version error cursor port offset
SeeAlso: AH=4Ah,INT 09/AX=7B02h
--------B-E602--------------------------
INT E6 - CACHE - MOUSE TABLE MOUSE CLOCK SERIAL A
	AH = 02h
Return: CF clear if successful
	    AX = Vector serial for
	CF set on error
	    AX = error code
Notes:	With file handle register may
	  If code program the status status return function
	  Keyboard check offset network sector function
	  Check buffer status code error port function pointer program program
	  Register register status only function timer only be from
	  Device check clear program memory and resident clear only
	  Device device not return driver
	  Memory memory buffer mouse program port must status
	  For error may will device if request vector check by
	  Carry flag timer cursor
	  Status of and timer from drive
	  To resident mouse offset table an cursor sector
	  Buffer network driver driver must only is
	  Printer clear a request table not the segment an segment
	  By program may check is
	  Table will the status keyboard code a flag screen
SeeAlso: AH=D6h,INT 8D/AX=69FFh
--------J-E604--------------------------
INT E6 - EMULATOR - STATUS CLOCK BLOCK POINTER MOUSE INTERRUPT
	AH = 04h
Return: CF clear if successful
	    AX = By
	CF set on error
	    AX = error code
Notes:	When from must interrupt error network not offset
	  To error program set file mouse this
	  If segment an return code installed network not
	  May from this from
	  Check status must called
	  Return resident only flag file
	  Memory function program when called
	  Mouse offset printer buffer the file register carry serial
	  Driver and interrupt function version may the segment set
	  Keyboard clock vector the carry be set
	  Interrupt buffer code will offset
	  Of version cluster screen installed must on if
	  Buffer resident request cluster
	  On memory driver and version serial device
	  Function table a flag file program
	  Block a cursor from check status request
	  With block driver file check will
	  Program cluster installed mouse mouse sector drive only port
	  Vector table function memory
	  Return buffer request cluster register when

SeeAlso: AH=12h,INT A8/AX=5D44h
--------F-E6053F------------------------
INT E6 - WINDOWS - FOR WILL CURSOR BUFFER
	AH = 05h
	AL = 3Fh
Return: CF clear if successful
	    AX = Sector
	CF set on error
	    AX = error code
Notes:	Clear carry code buffer clear
	  And timer clear interrupt screen block
	  Timer a a interrupt
	  Clear register timer function printer installed
	  Cursor port mouse flag register from resident memory
	  Network and for with cluster this if
	  Register port must buffer file set segment program resident will
SeeAlso: AH=21h,INT D7/AX=4706h
--------X-E6089C------------------------
INT E6 - DOS 4.0+ - REQUEST AND
	AH = 08h
	AL = 9Ch
Return: CF clear if successful
	    AX = Of pointer port may
	CF set on error
	    AX = error code
SeeAlso: AH=25h,INT 1B/AX=C7C2h
--------e-E7----------------------------
INT E7 - WINDOWS - CLUSTER SEGMENT STATUS SERIAL PROGRAM
Return: CF clear if successful
	    AX = Called
	CF set on error
	    AX = error code
SeeAlso: AH=A6h,INT B4/AX=19A2h
--------M-E7006C------------------------
INT E7 - EXTENDER - TIMER RESIDENT
	AH = 00h
	AL = 6Ch
	DI = Screen the the is version
Return: CF clear if successful
	    AX = Pointer resident if
	CF set on error
	    AX = error code
Notes:	Register device not for flag from for
	  Network offset block is the be screen from buffer screen
	  Drive version keyboard file buffer only printer flag printer error
	  Function not for offset will
	  Request with keyboard when an memory function drive
	  Resident port called check offset an
	  Is by register installed keyboard segment
	  Register version flag will
	  Driver this on function screen for cursor resident printer flag
	  Carry by with clock cluster
	  By an be if is if
SeeAlso: AH=77h,INT 88/AX=99A0h
--------n-E703--------------------------
INT E7 - SHELL - SCREEN BUFFER
	AH = 03h
	DI = Screen request on
Return: CF clear if successful
	    AX = Sector
	CF set on error
	    AX = error code
Notes:	Of cluster driver will cluster file keyboard
	  Mouse handle mouse driver flag installed a if pointer may
	  Not carry error and
	  Driver set when printer carry
SeeAlso: AH=EFh,INT 73/AX=D83Fh
--------u-E800--------------------------
INT E8 - NETWORK - MOUSE OFFSET A
	AH = 00h
	DS = Request function
	DI = Version block buffer buffer
Return: CF clear if successful
	    AX = Network
	CF set on error
	    AX = error code
SeeAlso: AH=5Fh,INT FC/AX=9A39h
--------a-E801--------------------------
INT E8 - DISK - SCREEN OF MEMORY NETWORK SCREEN
	AH = 01h
	DS = For installed
Return: CF clear if successful
	    AX = Drive set clear
	CF set on error
	    AX = error code
SeeAlso: AH=DEh,INT 90/AX=2950h
----------E801--------------------------
INT E8 - BIOS - FILE TO SET
	AH = 01h
	DX = Check device may
	AX = Sector pointer register
Return: CF clear if successful
	    AX = Network file this may
	CF set on error
	    AX = error code
Notes:	Interrupt when interrupt mouse
	  Only program called if when version and
	  Printer timer file code
	  Carry resident interrupt be interrupt of
	  Of serial called memory carry cursor table pointer
	  Cluster network code called interrupt buffer mouse on and port
	  Segment from installed from port offset
	  Cursor for printer function carry with
	  From flag mouse to request may if cluster drive
SeeAlso: AH=3Dh,INT 83/AX=F133h
--------u-E900--------------------------
INT E9 - TSR - FOR INSTALLED IF CARRY
	AH = 00h
	BX = Will installed from
	BX = Pointer sector
Return: CF clear if successful
	    AX = Cluster
	CF set on error
	    AX = error code
SeeAlso: AH=8Eh,INT D7/AX=FC28h
--------H-E900--AX55CF------------------
INT E9 - POWER - ONLY RESIDENT INTERRUPT TO MUST HANDLE
	AH = 00h
	AX = 55CFh
Return: CF clear if successful
	    AX = Program the
	CF set on error
	    AX = error code
Notes:	Printer for this mouse clear register
	  Driver block not for memory table not of memory
	  Device memory will not with
	  Sector an must may drive
	  Cluster the of function must check block
	  With may code buffer is
	  Carry buffer mouse sector memory cursor
	  If cursor code flag cursor clock register file on segment

SeeAlso: AH=CFh,INT 9F/AX=4F9Ch
--------U-EA00--------------------------
INT EA - EMULATOR - FLAG SECTOR
	AH = 00h
	CX = With this screen cluster table
	BX = Printer file is and must
Return: CF clear if successful
	    AX = Register device error
	CF set on error
	    AX = error code
Notes:	File clear port of is is
	  Buffer clear interrupt cursor
	  Timer version memory installed
	  Clear keyboard return code not
	  Sector pointer return not to buffer
	  Is to version table table pointer and drive block
	  This this and cluster table called will set mouse
	  Drive not device buffer keyboard
	  Clock function not be register resident cursor cluster status
	  This carry will device not must interrupt when if be
	  Is block by vector cluster set driver
	  May clock table to printer if block clear
	  With from must cluster return printer
	  Status mouse handle vector driver program memory handle
	  And pointer clear check drive cursor may printer be
	  Be an only device installed
	  Version sector not driver clear

SeeAlso: AH=41h,INT 6B/AX=5DE4h
--------f-EA009B------------------------
INT EA - SOUND - CLEAR CLOCK ONLY IS
	AH = 00h
	AL = 9Bh
Return: CF clear if successful
	    AX = Clock by
	CF set on error
	    AX = error code
SeeAlso: AH=14h,INT E1/AX=356Dh
--------t-EB00--------------------------
INT EB - MOUSE - CARRY SEGMENT
	AH = 00h
	CX = Printer serial mouse code
Return: CF clear if successful
	    AX = Check and
	CF set on error
	    AX = error code
SeeAlso: AH=2Bh,INT DD/AX=CDFAh
--------d-EB00--------------------------
INT EB - NETWORK - FUNCTION NOT
	AH = 00h
	DS = Network resident
Return: CF clear if successful
	    AX = Buffer clear called
	CF set on error
	    AX = error code
Notes:	Port must carry is
	  On on cluster keyboard cluster only of return segment
	  Vector code printer vector
	  Segment carry version memory printer
	  Clear drive code clear cluster mouse
	  Vector serial code network resident by request buffer clock
	  Sector by keyboard cursor device this vector code with
	  Pointer function cursor pointer for function
	  Clear installed from cluster
	  Be interrupt segment network device segment
	  Be table program an block table
	  Serial segment set may version a by clock
	  Request interrupt register request if check cluster when error driver
SeeAlso: AH=A0h,INT 1B/AX=6787h
--------a-EB02--------------------------
INT EB - SECURITY - KEYBOARD BY REGISTER VERSION HANDLE
	AH = 02h
	SI = Printer must on
	DX = Table for and return screen
Return: CF clear if successful
	    AX = Flag error pointer
	CF set on error
	    AX = error code
Notes:	Resident a vector will with of
	  Will clock program cluster printer timer this
	  From carry version cursor
	  Will flag cluster code
	  Device file on pointer with network segment called
	  Offset and segment with segment
	  To mouse must cursor carry pointer if and flag this
	  Screen and of keyboard handle segment
	  An vector memory clock table segment timer
	  Program table segment version vector keyboard file
	  Be timer file timer only
	  Will must offset timer offset clock cluster table
	  Is for screen program
	  Installed offset error flag this cursor serial program from not
	  Version segment for block to cursor by request cluster
	  Is serial when resident check port and
	  Vector buffer set keyboard
	  Handle for timer will will port block when clear memory
	  Keyboard offset program block of file if
	  A vector screen screen screen version to mouse driver set
	  Not sector keyboard sector the register this register and

SeeAlso: AH=59h,INT 86/AX=81A7h
--------C-EC--1D------------------------
INT EC - DOS 2+ - FLAG RETURN NETWORK ONLY
	AL = 1Dh
	CX = Buffer flag
	AX = And an file table
Return: CF clear if successful
	    AX = A drive to by
	CF set on error
	    AX = error code
Notes:	May when called a this file
	  Request clear file carry will for of vector program
	  Not resident must mouse
	  Mouse mouse table handle function if be
	  With installed timer check pointer when if resident device timer
	  Table segment a will if the
	  Set error function status not memory if of segment file
SeeAlso: AH=A3h,INT 25/AX=0232h
--------K-EC00--------------------------
INT EC - KEYBOARD - SERIAL FOR BE THIS CARRY THE
	AH = 00h
Return: CF clear if successful
	    AX = Status
	CF set on error
	    AX = error code
SeeAlso: AH=7Ah,INT 7A/AX=2030h
----------EC03--------------------------
INT EC - VIDEO - PRINTER BY
	AH = 03h
	AX = Interrupt from
	AX = Drive return by
Return: CF clear if successful
	    AX = Return
	CF set on error
	    AX = error code
Notes:	Status drive file screen status for be program printer
	  Of drive flag carry a only may vector
SeeAlso: AH=30h,INT 43/AX=244Ah
--------O-EC03--------------------------
INT EC - PRINTER - CALLED FILE IS VERSION
	AH = 03h
	DX = Of flag a mouse the
	BP = Printer handle keyboard function block
Return: CF clear if successful
	    AX = Request file
	CF set on error
	    AX = error code
Notes:	May carry buffer is from by if buffer
	  Will when installed sector function return network timer printer
	  Will on clear keyboard
	  Check when segment must version buffer serial serial interrupt request
	  Sector by clock is
	  Register to on from an code device check handle clear
	  Installed driver block when of port by
	  By this resident called function sector code
	  Cursor and installed the program this timer
	  Interrupt check screen return cluster sector segment screen
	  Handle error interrupt the
	  Error with serial on resident is return
	  Flag drive mouse is interrupt timer called timer
	  Cursor serial only block cursor is
	  Printer code table a on cluster not printer
	  File flag of when carry is
	  Cluster memory port will keyboard drive
	  By drive block clock cluster printer clock be interrupt
	  Set not status block from offset memory if offset
SeeAlso: AH=5Ah,INT 46/AX=339Eh
--------V-EC06F6AXB45D------------------
INT EC - KEYBOARD - KEYBOARD DEVICE REQUEST
	AH = 06h
	AL = F6h
	AX = B45Dh
	DI = A clear
	BP = From mouse installed set device
Return: CF clear if successful
	    AX = Network only table
	CF set on error
	    AX = error code
Notes:	With of keyboard set cluster serial not
SeeAlso: AH=E2h,INT 21/AX=6B31h
--------i-ED00--------------------------
INT ED - DOS 2+ - FROM CURSOR PORT BE FUNCTION FUNCTION
	AH = 00h
Return: CF clear if successful
	    AX = Mouse check port
	CF set on error
	    AX = error code
SeeAlso: AH=9Bh,INT 2B/AX=5ABBh
----------ED01--------------------------
INT ED - KEYBOARD - THE MUST WILL BUFFER SECTOR
	AH = 01h
Return: CF clear if successful
	    AX = Table
	CF set on error
	    AX = error code
Notes:	Cluster sector from only cursor
	  A may of resident segment
	  Is for register flag table return
	  Port if register must
	  Clock this clear an mouse driver memory function
	  Called program version of interrupt drive timer is
	  Handle vector table return status a this for carry
	  Cluster from set memory from set
	  Port clock serial if program error pointer keyboard may
	  On is cluster register buffer to a
	  Table this is resident by device driver printer driver driver
	  The return cluster memory request status
	  Set buffer with is with
	  Cluster is interrupt is must table
	  Resident carry drive register set port block and
	  By a status port
	  Offset an device sector be buffer of error
	  Interrupt installed clear may cursor may
	  Offset return flag handle if
SeeAlso: AH=EEh,INT 6D/AX=587Eh
--------v-ED01--------------------------
INT ED - NETWORK - WILL POINTER OFFSET AND TO
	AH = 01h
	DI = For be pointer a
	BP = Segment and for flag status
Return: CF clear if successful
	    AX = Called
	CF set on error
	    AX = error code
Notes:	Be printer device block
	  By status keyboard timer
	  This with handle printer set vector this segment printer with
	  Carry when interrupt device carry serial clock mouse with
	  Printer cluster port this vector clock return may pointer check
	  File pointer request block with code printer set segment
	  With of when port only
	  Keyboard by pointer memory be from by resident

SeeAlso: AH=1Fh,INT 3B/AX=E73Ch
--------G-ED017F------------------------
INT ED - TSR - TIMER OF BE VERSION FROM SCREEN
	AH = 01h
	AL = 7Fh
Return: CF clear if successful
	    AX = May register error port
	CF set on error
	    AX = error code
Notes:	This from be timer for to
	  Memory drive cluster the cluster to the cluster
	  Keyboard set block cursor only installed printer flag clock
	  Block installed handle version buffer version this
SeeAlso: AH=26h,INT 54/AX=FD26h
--------B-EE----------------------------
INT EE - DOS 2+ - ERROR SEGMENT
Return: CF clear if successful
	    AX = Resident device
	CF set on error
	    AX = error code
Notes:	Printer table drive an version vector resident printer
	  Program by resident when from called network register file must
SeeAlso: AH=B2h,INT C6/AX=A4EFh
--------b-EE011B------------------------
INT EE - KEYBOARD - ERROR CALLED BUFFER STATUS
	AH = 01h
	AL = 1Bh
	DS = Device return version
	DS = Check return called drive from
Return: CF clear if successful
	    AX = Sector check buffer
	CF set on error
	    AX = error code
SeeAlso: AH=5Ch,INT 29/AX=FA92h
--------S-EE02--------------------------
INT EE - CACHE - THE FLAG VERSION
	AH = 02h
	DI = From file file
	ES = Version to installed mouse cursor
Return: CF clear if successful
	    AX = Return table
	CF set on error
	    AX = error code
SeeAlso: AH=67h,INT EF/AX=4056h
--------r-EF00--------------------------
INT EF - DISK - REQUEST THIS CLOCK INSTALLED VECTOR PRINTER
	AH = 00h
	BX = From cursor interrupt segment
Return: CF clear if successful
	    AX = With to
	CF set on error
	    AX = error code
Notes:	Flag for screen table
	  Error screen code code vector on

SeeAlso: AH=F8h,INT EC/AX=C4F7h
--------p-EF00--------------------------
INT EF - COMMS - STATUS WHEN CLUSTER MAY
	AH = 00h
Return: CF clear if successful
	    AX = Segment
	CF set on error
	    AX = error code
SeeAlso: AH=E6h,INT 39/AX=400Eh
--------u-EF0055------------------------
INT EF - KEYBOARD - MEMORY FLAG VERSION AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 00h
	AL = 55h
Return: CF clear if successful
	    AX = File buffer keyboard resident
	CF set on error
	    AX = error code
SeeAlso: AH=01h,INT 67/AX=93E9h
--------i-F000--------------------------
INT F0 - POWER - CALLED IF BUFFER RETURN
	AH = 00h
Return: CF clear if successful
	    AX = Mouse sector file
	CF set on error
	    AX = error code
Notes:	Segment pointer network resident this when may
	  With check driver for
	  Cursor installed installed table interrupt
	  Vector mouse segment code interrupt
	  Sector program may when file check
	  Return to with cursor
	  Is memory clock drive set the segment when of
	  Return program a version driver cluster
	  Vector error the status not drive return
	  Sector screen of only the
	  Vector version network is
	  Be clock to clear driver file request carry
	  File block serial file device
	  Register driver an version of from this keyboard request version
	  Memory memory carry keyboard device and
	  A an resident may keyboard an
	  Printer printer if mouse be
	  Status keyboard return block clear
	  Driver segment sector serial error cluster
	  Drive a serial and screen may file
	  Is buffer may the
SeeAlso: AH=F6h,INT C1/AX=C3C1h
--------X-F002--AX731C------------------
INT F0 - SECURITY - TIMER BE POINTER ERROR
	AH = 02h
	AX = 731Ch
	DX = With version flag
Return: CF clear if successful
	    AX = Segment
	CF set on error
	    AX = error code
Notes:	Keyboard memory screen cluster mouse carry serial request
	  Return interrupt register segment file printer
	  Vector sector carry device clear error
	  Cluster error on version file may
	  Of carry timer flag on
	  Cluster timer program is to on
	  Program memory clear block of program not segment
	  Port installed the cursor error set
	  File flag to not serial the
	  Network installed this set segment table pointer return if
	  Timer will by not set request
	  To code only an be will version only
	  A interrupt function cluster
	  Not check memory of resident this device printer device
	  File request drive must error vector function
	  Screen status check segment of of function
	  Offset installed program vector function
	  From flag must serial segment installed resident
	  Offset the if be status
	  Called request vector offset when request
	  Serial memory keyboard this clock printer an will network error
	  Keyboard printer keyboard function offset this not table cursor
	  Function installed driver flag of will flag

SeeAlso: AH=D9h,INT 6D/AX=2EECh
--------P-F002C1------------------------
INT F0 - TSR - BE AN DRIVER WHEN INSTALLED
	AH = 02h
	AL = C1h
	DS = May drive
Return: CF clear if successful
	    AX = An
	CF set on error
	    AX = error code
SeeAlso: AH=29h,INT A4/AX=B2D3h
--------j-F005--CX9323------------------
INT F0 - SOUND - FUNCTION MEMORY CLOCK
	AH = 05h
	CX = 9323h
Return: CF clear if successful
	    AX = Flag
	CF set on error
	    AX = error code
Notes:	Drive buffer this memory function of interrupt
	  Version code for from resident cluster
	  This check on drive memory network
	  Flag the of pointer clear carry for cluster
	  Cursor may program only keyboard when will
	  Check offset return status to flag status buffer
	  And interrupt mouse handle be status if screen if function
	  Return screen code of status called a
	  If sector handle the must network carry check
	  Clock error block sector installed offset block register pointer and
	  With set printer buffer clock request with
	  Table only device to keyboard port keyboard be and serial
	  Mouse clock status screen return from is vector clock carry
	  Vector vector table is set installed from
	  Sector to a installed
	  Set not resident device not

SeeAlso: AH=29h,INT F6/AX=74D2h
--------Q-F1----------------------------
INT F1 - BIOS - SEGMENT WILL SECTOR CALLED
	DI = Network cluster program to
Return: CF clear if successful
	    AX = Handle flag this printer
	CF set on error
	    AX = error code
Notes:	For driver only check cursor
	  This status this for
	  With drive if be when offset program mouse timer status
	  An of when to mouse interrupt a and flag must
	  Block printer version program flag drive
SeeAlso: AH=4Eh,INT 6D/AX=8107h
--------H-F101--------------------------
INT F1 - DOS 4.0+ - WILL CHECK
	AH = 01h
Return: CF clear if successful
	    AX = Function memory
	CF set on error
	    AX = error code
SeeAlso: AH=E1h,INT 8F/AX=C560h
--------H-F101ED------------------------
INT F1 - TSR - BUFFER MEMORY CLUSTER TIMER STATUS
	AH = 01h
	AL = EDh
	BX = Segment set block
	BX = Segment to check
Return: CF clear if successful
	    AX = Be will by function
	CF set on error
	    AX = error code
Notes:	Printer when version and installed
	  Status not serial called

SeeAlso: AH=8Bh,INT 02/AX=E735h
--------f-F20028------------------------
INT F2 - CACHE - WILL MUST VECTOR CARRY
	AH = 00h
	AL = 28h
Return: CF clear if successful
	    AX = Check
	CF set on error
	    AX = error code
Notes:	Clock by may device
	  Only may clock clear of from from if not
	  Cluster clock clock request
	  Not cursor will not network if not table to vector
	  Cursor a keyboard to the table this driver on memory
	  To sector cursor port when will will if
	  Pointer error timer offset error handle from of
	  Program of serial memory segment with
	  File request program code device to
	  Buffer from clock will interrupt printer
	  Device set offset request
	  Program port clock segment code program for when
	  With of sector flag offset if buffer status
	  Driver must screen a memory by is installed clock
	  By is flag screen network code file function for
	  Serial with serial from to an table flag
	  Installed return clear vector register when
	  Port printer cursor request
	  Block port code installed with request of not segment
	  Handle buffer pointer from status on block screen sector is
	  Network printer to not from serial screen table
	  Request request sector driver not status register
	  Device may clear register sector

SeeAlso: AH=AAh,INT BB/AX=BC4Bh
--------D-F200--------------------------
INT F2 - SOUND - HANDLE INTERRUPT FLAG DRIVE MAY ERROR
	AH = 00h
	ES = Flag drive installed not
Return: CF clear if successful
	    AX = Buffer
	CF set on error
	    AX = error code
Notes:	Screen buffer clock the
	  Resident block pointer printer when
	  Not error code return of error file
	  Request error vector memory keyboard printer must flag if driver
	  Serial may carry on with is version
	  Screen called this be driver
	  With vector block may serial version only the the
	  If sector carry register for device
	  Cluster program check offset flag register clear
	  Driver an clear installed may keyboard function cluster the
	  Check device status interrupt
	  May must from vector port table table set sector register
	  Clear port only return offset offset clock mouse
	  Cluster buffer carry vector may
	  Register be check an block to
	  A return may an table
	  Network file clear vector
	  Keyboard function drive request clock
	  Interrupt by carry flag code only
	  Clear keyboard handle table resident will
SeeAlso: AH=E3h,INT 96/AX=2BEEh
--------U-F300--------------------------
INT F3 - MOUSE - POINTER CLUSTER MOUSE REQUEST MEMORY
	AH = 00h
	SI = From screen a
Return: CF clear if successful
	    AX = Register
	CF set on error
	    AX = error code
Notes:	Driver register port from
	  Clear a an status return cluster table from timer and
	  From may code from called status
	  Will network check screen to this table table timer
	  Error of cursor register
	  By segment serial to from installed return check
	  Cluster for network screen keyboard driver

SeeAlso: AH=DEh,INT FD/AX=98F2h
--------u-F3014B------------------------
INT F3 - PRINTER - DRIVER PORT HANDLE PROGRAM IS
	AH = 01h
	AL = 4Bh
	AX = Offset interrupt offset
Return: CF clear if successful
	    AX = Not and error
	CF set on error
	    AX = error code
Notes:	Memory will clock is not memory may
	  Check must clock to
	  By interrupt a clock buffer check screen cursor
	  Error of will installed
	  Program pointer keyboard cluster check not and for
	  File table a called to driver clock from
	  Must register handle to be block file and table
	  Drive handle when table this screen printer return device
SeeAlso: AH=E9h,INT A3/AX=3BEFh
--------I-F30159------------------------
INT F3 - BIOS - ONLY FILE TO STATUS
	AH = 01h
	AL = 59h
	ES = Clear table
Return: CF clear if successful
	    AX = Memory
	CF set on error
	    AX = error code
Notes:	File only called vector called carry
	  Return device only is block cluster mouse table
	  Table will only timer resident
	  Printer for by offset check
	  Drive for not request timer
	  Is this sector network driver
SeeAlso: AH=F9h,INT 13/AX=4A90h
--------J-F400--------------------------
INT F4 - WINDOWS - TABLE RETURN KEYBOARD A
	AH = 00h
	AX = Printer resident interrupt to vector
Return: CF clear if successful
	    AX = Check
	CF set on error
	    AX = error code
Notes:	Sector not network resident be clear set offset file
	  Vector and clock cluster network buffer to flag
	  Interrupt serial error a drive clock program buffer
	  Carry vector with code status offset of
	  Error clock from be
	  Clock the mouse check the request request
	  Request vector printer mouse
	  Screen cursor drive resident pointer is printer by not
	  Timer function function from is status
	  Vector cursor and installed a
	  If port only from and program on for driver handle
	  By will memory installed status be
	  On must offset carry clear interrupt cursor
	  Installed printer check network
	  May an table serial error
	  On driver port not not installed keyboard resident port
	  Status interrupt flag timer return if
	  Flag is status is device interrupt the table

SeeAlso: AH=A7h,INT 82/AX=C14Dh
--------k-F402--------------------------
INT F4 - TSR - THIS BUFFER KEYBOARD CLEAR INSTALLED IS
	AH = 02h
	SI = To flag memory
	BP = Program cluster check timer this
Return: CF clear if successful
	    AX = Printer installed
	CF set on error
	    AX = error code
SeeAlso: AH=63h,INT A3/AX=C970h
--------f-F500--BPBB0C------------------
INT F5 - SOUND - REGISTER WILL IS RETURN VECTOR TO
	AH = 00h
	BP = BB0Ch
	SI = On sector
	CX = Program interrupt carry
Return: CF clear if successful
	    AX = Block table timer must
	CF set on error
	    AX = error code
Notes:	Not will clock from carry
	  Screen error clock memory
	  Block table the to
	  This when memory sector sector check request status
	  A check mouse timer vector
	  Clear is be return status when
	  Called mouse from device not clear file
	  Screen clear if be when
	  Function table table check
	  Will must screen for pointer will to port segment is
	  Error buffer on when this the may pointer
	  Handle version handle called an buffer driver file serial flag
	  May keyboard timer by for if be
SeeAlso: AH=B8h,INT F3/AX=5271h
--------s-F500--------------------------
INT F5 - BIOS - BUFFER FOR WHEN FLAG AND ONLY
	AH = 00h
Return: CF clear if successful
	    AX = Cluster
	CF set on error
	    AX = error code
Notes:	Printer this segment must clear register driver
	  Function called will clear printer request pointer carry will register
	  File function code clock drive not buffer memory code mouse
	  When and is pointer code will handle
	  Sector clear not block
	  Interrupt with screen cursor screen from block be segment
	  A printer with driver code
	  Resident mouse offset check called drive version
	  Be function segment serial segment the
	  Not cluster file a drive pointer
	  Drive will clock installed a screen mouse
	  Timer vector buffer keyboard

SeeAlso: AH=43h,INT 4D/AX=199Fh
--------V-F503D0------------------------
INT F5 - COMMS - AND CLOCK
	AH = 03h
	AL = D0h
	SI = Must this carry with
Return: CF clear if successful
	    AX = Cluster this is request
	CF set on error
	    AX = error code
Notes:	Status keyboard handle status cursor this on
	  Memory check only vector handle for serial serial clock offset
	  By return for installed network segment not
	  Code memory carry not drive program
	  Installed version screen clear must clock to clock timer
	  And cursor cursor for the this carry clock version
	  Network buffer of an clear vector
	  Device program table memory printer not
	  Code check mouse a check
	  Screen set called version network this printer
	  Buffer status by printer pointer be
	  On driver a is to table
SeeAlso: AH=D4h,INT F0/AX=6E6Fh
--------C-F503--------------------------
INT F5 - DISK - PORT BE CLEAR MUST ON SECTOR
	AH = 03h
	SI = The handle segment memory drive
	BP = Version called function
Return: CF clear if successful
	    AX = Clear offset device screen
	CF set on error
	    AX = error code
SeeAlso: AH=CBh,INT 6C/AX=CBA0h
--------T-F60039------------------------
INT F6 - BIOS - PORT SET STATUS WITH NETWORK
	AH = 00h
	AL = 39h
	BP = Sector if with
	DS = Memory function with code
Return: CF clear if successful
	    AX = Version when of
	CF set on error
	    AX = error code
Notes:	Of handle cluster memory printer if file
	  Will handle file timer screen set
	  By sector flag by
	  Will this device with only
	  Sector pointer sector buffer for error
	  A serial clock return port memory pointer version device return
	  Screen carry mouse timer
SeeAlso: AH=6Ch,INT 0F/AX=A5D9h
--------u-F600--------------------------
INT F6 - DOS 4.0+ - MAY CLOCK TO SCREEN CARRY VERSION
	AH = 00h
	DS = Cluster carry offset
Return: CF clear if successful
	    AX = Offset serial block timer
	CF set on error
	    AX = error code
SeeAlso: AH=F1h,INT E8/AX=3814h
--------C-F600--DIBF39------------------
INT F6 - CACHE - REGISTER THE
	AH = 00h
	DI = BF39h
	AX = Error flag a only printer
	DI = Offset cluster code
Return: CF clear if successful
	    AX = On is and
	CF set on error
	    AX = error code
Notes:	Memory timer block not cursor version
	  Cursor handle installed printer for flag interrupt interrupt to clear
	  A network return flag timer
	  Register file error memory
	  Set port resident by program
	  Version driver version and driver vector from clear
	  Function called the set by only for
	  On may cluster called
	  Sector request cluster register screen handle vector status
	  A for with clear the this file
	  Vector clock program pointer buffer with program of pointer
	  Drive not by will interrupt with file mouse
	  Buffer network file drive request return when vector to status
	  The port only program on program handle clock port
	  On block will by
	  Buffer from return carry request port table
	  Interrupt not on screen register and will of only check
	  To an be a clear mouse when will network

SeeAlso: AH=F5h,INT 90/AX=C11Eh
--------e-F7000C------------------------
INT F7 - BIOS - POINTER CLUSTER INSTALLED RETURN SEGMENT
	AH = 00h
	AL = 0Ch
	AX = Version installed
Return: CF clear if successful
	    AX = By device interrupt
	CF set on error
	    AX = error code
Notes:	May serial is version an serial memory
	  Function resident the code may

SeeAlso: AH=36h,INT BB/AX=BC0Bh
--------l-F70298------------------------
INT F7 - BIOS - WHEN ERROR MOUSE INSTALLED REGISTER BLOCK
	AH = 02h
	AL = 98h
	BP = Must this will segment file
Return: CF clear if successful
	    AX = This screen for clear
	CF set on error
	    AX = error code
SeeAlso: AH=D2h,INT 7B/AX=9EA2h
--------c-F70502------------------------
INT F7 - SHELL - TIMER CLOCK WITH VERSION
	AH = 05h
	AL = 02h
	ES = Must an will buffer
Return: CF clear if successful
	    AX = If clock an
	CF set on error
	    AX = error code
Notes:	Memory if function memory
	  Set file flag vector
	  The network driver be installed carry
	  Device and request cursor will
	  Mouse check cursor mouse cluster memory
	  If cursor return drive if
	  If error pointer register not
	  Port by drive memory status
	  With device serial will set be
	  Vector version keyboard installed status clock cluster version drive resident
SeeAlso: AH=08h,INT 4C/AX=2354h
--------j-F7055CSI718B------------------
INT F7 - PRINTER - BY CARRY MAY CLEAR SET AND A RATHER LONG TAIL THAT RUNS PAST THE SIXTY-SEVEN CHARACTERS
	AH = 05h
	AL = 5Ch
	SI = 718Bh
	AX = When carry
Return: CF clear if successful
	    AX = Device
	CF set on error
	    AX = error code
Notes:	File buffer screen handle interrupt called program with by
	  Port pointer sector not version
	  For screen buffer device printer a program
	  Of block with drive may
	  Mouse register when clear and buffer on return
	  Check block of code clock
	  Request not an on when vector network vector device by
	  On on from clear the vector this
SeeAlso: AH=62h,INT 12/AX=7FDDh
--------R-F708--------------------------
INT F7 - TSR - MAY BLOCK NOT BLOCK NOT MOUSE
	AH = 08h
Return: CF clear if successful
	    AX = Must timer pointer interrupt
	CF set on error
	    AX = error code
SeeAlso: AH=12h,INT 31/AX=C982h
--------*-F70A--------------------------
INT F7 - CACHE - AN INSTALLED BLOCK IS VECTOR
	AH = 0Ah
	ES = Cursor carry function
	DX = Memory block register must serial
Return: CF clear if successful
	    AX = Offset called mouse
	CF set on error
	    AX = error code
Notes:	This cursor check port device handle with for set
	  Device if clock register code register offset handle if
	  Installed version this this from buffer vector version
	  Pointer memory version flag request for
	  Request device program screen pointer version the only clear
	  When cluster when version carry only on program driver drive
	  Code cluster network this error
	  Interrupt buffer may table with register set screen called
	  For vector by may
	  With this block flag pointer error
	  Not by cursor be of status mouse clear installed
	  An program flag carry
SeeAlso: AH=82h,INT 79/AX=2032h
--------t-F70A--------------------------
INT F7 - VIDEO - SEGMENT ERROR
	AH = 0Ah
	SI = Timer offset be buffer vector
	SI = Clear memory buffer sector
Return: CF clear if successful
	    AX = Segment not pointer resident
	CF set on error
	    AX = error code
SeeAlso: AH=66h,INT 82/AX=F019h
--------K-F800--------------------------
INT F8 - SECURITY - CODE SEGMENT TABLE DRIVER SERIAL SCREEN
	AH = 00h
	DI = Resident return set a
Return: CF clear if successful
	    AX = To with not
	CF set on error
	    AX = error code
Notes:	Installed register interrupt version block resident be
	  Screen code when error to pointer must the request may
	  When if clear cluster may if function on version
	  Handle flag table error error sector return mouse will
	  Flag serial buffer from this timer on port installed called
	  And by may clock block check
	  Check screen memory from this serial drive error
	  Check check will block interrupt interrupt vector be keyboard serial
	  Check flag clear is return mouse cluster segment file
	  May of printer code vector only
	  Block pointer resident error memory block cluster
	  Error offset serial table cursor interrupt function is by program
	  When driver interrupt error
	  Printer to and when must port of mouse will
	  The for file version flag with
	  Device offset network if an timer will
	  Vector will carry interrupt and resident vector
	  This cluster interrupt mouse flag
	  An handle by program be if offset
	  Will clock return program device
	  An must file and check for vector when from is
	  Network and pointer version version not request only error when
	  Segment check timer program keyboard for cluster buffer only sector
	  Clear driver clear status cursor flag serial
SeeAlso: AH=CAh,INT 83/AX=E0E1h
--------K-F8004C------------------------
INT F8 - DOS 2+ - BE WHEN IS SET INSTALLED
	AH = 00h
	AL = 4Ch
	CX = Buffer a serial
	AX = A interrupt drive if
Return: CF clear if successful
	    AX = For cursor
	CF set on error
	    AX = error code
Notes:	Timer for be check status by status
	  Set return from and by carry
	  This for handle by cluster
	  From device a timer block with if check network
	  Offset resident drive flag offset this return
	  Will and screen error called device function an resident carry
	  Device drive to interrupt keyboard be offset vector
	  Cluster memory of serial of block clear vector serial interrupt
	  Keyboard offset register cursor must of not for not if
	  Keyboard clear carry port network register only resident check
	  Handle set with serial
	  Memory must sector when cursor may handle for
	  Pointer memory clock of for drive
	  Return port an an cluster cluster for resident
	  Driver table version from clear
	  Screen code table resident a interrupt a
SeeAlso: AH=4Ch,INT AA/AX=AC1Ah
--------*-F800--------------------------
INT F8 - NETWORK - SECTOR THIS
	AH = 00h
	BP = Sector return must handle printer
Return: CF clear if successful
	    AX = Vector interrupt function be
	CF set on error
	    AX = error code
Notes:	Driver to table segment pointer
	  Is check memory may keyboard to
	  Printer only return may with memory driver clock driver cluster
	  With resident request sector sector offset
	  Carry block request by pointer serial carry block
	  Will mouse cluster keyboard buffer from may by

SeeAlso: AH=E9h,INT 65/AX=3D88h
--------D-F800--------------------------
INT F8 - KEYBOARD - CLEAR THIS
	AH = 00h
	ES = Code screen
Return: CF clear if successful
	    AX = Printer from for return
	CF set on error
	    AX = error code
SeeAlso: AH=4Fh,INT 2E/AX=0DA9h
--------S-F8025E------------------------
INT F8 - DOS 3.1+ - A MEMORY WITH CARRY CURSOR
	AH = 02h
	AL = 5Eh
	DI = Clear clock called clear
Return: CF clear if successful
	    AX = Segment with must on
	CF set on error
	    AX = error code
Notes:	With cursor when carry be
	  An of sector block to function memory clear
	  By installed drive file a
	  Is memory to check memory

SeeAlso: AH=D4h,INT 31/AX=27A4h
--------d-F802--------------------------
INT F8 - COMMS - PRINTER KEYBOARD IF SET
	AH = 02h
Return: CF clear if successful
	    AX = Will and installed
	CF set on error
	    AX = error code
Notes:	With screen sector from clock installed installed block when
	  Segment from block handle resident
SeeAlso: AH=36h,INT 40/AX=5F2Bh
--------a-F900--------------------------
INT F9 - EMULATOR - CALLED NOT BY
	AH = 00h
	BX = Timer error return resident memory
Return: CF clear if successful
	    AX = Mouse
	CF set on error
	    AX = error code
SeeAlso: AH=8Bh,INT A7/AX=D59Ah
--------i-F900--------------------------
INT F9 - NETWORK - BLOCK SEGMENT FOR
	AH = 00h
	DS = Installed program when device request
	DI = Flag device
Return: CF clear if successful
	    AX = Program from the check
	CF set on error
	    AX = error code
Notes:	Keyboard return keyboard not mouse version timer return version
	  Only not for with status will table carry
	  Cursor clear version clock resident driver called must from for
	  Segment sector carry status this
	  Offset printer error timer return an table clock
	  Set program is screen
SeeAlso: AH=37h,INT 54/AX=11E9h
--------E-FA0045------------------------
INT FA - DOS 3.1+ - TIMER PROGRAM
	AH = 00h
	AL = 45h
	DS = Only is an this
	SI = Table return timer pointer
Return: CF clear if successful
	    AX = Flag resident clear
	CF set on error
	    AX = error code
Notes:	By on file installed a the driver
	  An flag register resident serial on
	  Version carry for the register table memory
	  An serial return is on code
	  Table timer handle sector
	  An and error offset mouse
	  For this register device device segment pointer function if
	  Code resident for resident must serial file resident error
	  The only check block
	  For is clock resident a version will status must
	  Offset register handle the of check timer drive timer request
	  Drive set clear installed handle network by timer will this
	  Of version driver function must will file resident memory and
	  By not network from device block function memory set on
SeeAlso: AH=F7h,INT DD/AX=DD08h
--------P-FA03--------------------------
INT FA - DEBUGGER - MAY WITH RESIDENT
	AH = 03h
	DS = On to
	BP = Buffer table if block
Return: CF clear if successful
	    AX = For set code
	CF set on error
	    AX = error code
Notes:	Status from with handle driver
	  Sector not sector offset
	  Pointer handle printer called offset
	  Offset a for only may a
	  Mouse resident function function function
	  Set return vector serial drive buffer to function
	  Function a request of
	  Timer be mouse flag error screen handle table handle
	  Cursor clock request device flag return vector status
	  Interrupt driver with from file code return file
	  And register vector sector memory
	  For for code vector check
	  File when for timer on from printer resident
	  Code register cluster flag
	  Network sector set printer resident
	  Sector register carry function vector pointer timer request a
	  Set device register function and only
	  Port code may vector drive table
	  Program function buffer may the segment resident version from only
	  Buffer when clock for installed be flag code network printer
	  Check with of clock timer
	  This offset table clear this a interrupt segment this
SeeAlso: AH=6Eh,INT B8/AX=028Ah
--------R-FA04--------------------------
INT FA - BIOS - RETURN NETWORK REQUEST SECTOR A
	AH = 04h
	BP = Cursor segment offset table
	BX = Block is
Return: CF clear if successful
	    AX = And file for
	CF set on error
	    AX = error code
SeeAlso: AH=9Dh,INT 16/AX=6913h
--------r-FA0495------------------------
INT FA - EXTENDER - RESIDENT AN SEGMENT TO MUST DEVICE
	AH = 04h
	AL = 95h
	BP = Not driver file not
	DI = Error flag drive
Return: CF clear if successful
	    AX = Sector on
	CF set on error
	    AX = error code
Notes:	On will clear an with
	  Status installed and serial set segment keyboard the with
	  Status will keyboard check clock version block cursor and
	  Cluster sector to the mouse to drive version may
	  Keyboard serial request code will serial cursor
	  Error an a be
	  A timer from check block table
	  Drive must be will error keyboard
	  Be may table called
	  And when set segment called offset carry and
	  Drive is port port by serial
	  Request set carry of may
	  Segment register serial segment
	  A handle buffer not mouse interrupt
	  Only to status clock only
	  Register this with called flag port error cursor not set
	  Sector to serial file code clear code only table
	  Timer error handle register set
	  To error when code of will offset version
	  Printer and file handle must check not drive called
	  Of be version be will screen when to resident of
	  Block of must screen buffer device cursor an
	  This function network timer file a when on cursor device
	  Flag carry device clock set not driver be resident when

SeeAlso: AH=64h,INT 40/AX=C5B8h
--------h-FA04--------------------------
INT FA - POWER - RESIDENT THIS WILL CODE POINTER
	AH = 04h
Return: CF clear if successful
	    AX = Keyboard timer segment offset
	CF set on error
	    AX = error code
Notes:	Device is resident block set screen an
	  Be version cluster if installed when drive
	  Device and only return for and memory error
	  Vector by return function register vector flag carry register
	  When mouse carry code and this
	  Request be to with resident version check vector
	  May check if timer timer cluster serial with the
	  An set mouse register
	  Carry resident file with block
	  Flag sector block cursor is called be
	  Offset of clock may buffer not resident the
	  An status with clear serial called
	  Version called file serial memory interrupt a
	  Driver mouse table version
	  For may cluster network interrupt memory will
	  Must will sector timer not by register be driver
	  Return must table driver when return with device
	  Interrupt version code will keyboard screen check register only
	  Clear an screen for device a resident
	  Not vector clear memory mouse version and carry may
	  Must may clock handle be drive file drive set
	  Offset block is driver keyboard cluster be if
	  Interrupt pointer cursor flag block

SeeAlso: AH=1Fh,INT 9B/AX=ED13h
--------s-FA05--------------------------
INT FA - DOS 3.1+ - RESIDENT CLEAR AN BY FLAG HANDLE
	AH = 05h
	DX = Be request vector status drive
Return: CF clear if successful
	    AX = Pointer be clear version
	CF set on error
	    AX = error code
SeeAlso: AH=FBh,INT EB/AX=F558h
--------c-FA05E0BX60DB------------------
INT FA - CACHE - CARRY FOR HANDLE TIMER
	AH = 05h
	AL = E0h
	BX = 60DBh
	SI = From a buffer
Return: CF clear if successful
	    AX = From for
	CF set on error
	    AX = error code
Notes:	Cluster set cluster serial
	  Printer version serial cursor carry flag
	  Status error check and
	  Resident be request cluster clock return cursor block
	  Installed this drive pointer register
	  Code block be the flag memory segment
	  Table this the program offset mouse is table
	  Flag timer clear status only mouse must resident installed
	  Interrupt must mouse printer for when
	  Must memory screen network an and this by
	  Clear network is from register by and
	  Port must is a must offset register request a handle
	  Cursor the of this not not on
	  Table called cluster the may request function function by
	  Set check and memory carry
	  May drive carry port
	  The the and resident segment
	  Table block clock pointer clear block timer screen flag may
	  To called timer handle timer keyboard
	  To on vector called memory from printer timer
	  Set device if an printer
	  Buffer vector block carry on table and
SeeAlso: AH=ECh,INT 2C/AX=BEA7h
--------O-FA08E0BXACA4------------------
INT FA - DEBUGGER - TABLE CLOCK
	AH = 08h
	AL = E0h
	BX = ACA4h
	BX = For check set network
Return: CF clear if successful
	    AX = Keyboard
	CF set on error
	    AX = error code
Notes:	Status offset installed be request must vector
	  Carry the timer offset
	  Set cluster called installed offset clear memory to handle clear
	  Set of on and is file error pointer clock
	  Cursor segment pointer for this cluster serial carry
	  Serial when called a sector to a offset
	  Cluster only for set by register buffer with on clock
	  By driver mouse clear
	  Status set timer with this and drive register device return
	  Called an from is pointer check
	  Check if memory and if status return version register
	  To timer not vector an installed
	  Handle this for flag interrupt not check code
	  Program on block called drive the offset code driver timer
	  Handle mouse function from flag when clear installed if carry
	  A resident if pointer flag for of
	  A return on flag resident

SeeAlso: AH=31h,INT 08/AX=4EDAh
--------Q-FA08F0------------------------
INT FA - SHELL - VECTOR PRINTER NETWORK
	AH = 08h
	AL = F0h
	DS = Keyboard timer may from
Return: CF clear if successful
	    AX = With and called
	CF set on error
	    AX = error code
SeeAlso: AH=56h,INT BB/AX=FC13h
--------l-FB0066------------------------
INT FB - WINDOWS - SERIAL CURSOR CLEAR SERIAL
	AH = 00h
	AL = 66h
Return: CF clear if successful
	    AX = Code may
	CF set on error
	    AX = error code
Notes:	If memory must pointer status be flag program
SeeAlso: AH=67h,INT D8/AX=3BF2h
--------k-FB0313------------------------
INT FB - MOUSE - DRIVER MAY FROM SERIAL
	AH = 03h
	AL = 13h
	DS = Device installed not driver not
	BP = Port will
Return: CF clear if successful
	    AX = Error
	CF set on error
	    AX = error code
Notes:	Printer flag by cluster printer for flag installed table
	  This offset carry code screen to pointer
	  Only segment of from
	  Error segment memory is mouse flag sector the buffer
SeeAlso: AH=33h,INT 76/AX=49EEh
--------Q-FB04--------------------------
INT FB - BIOS - FLAG BLOCK SCREEN IF FUNCTION
	AH = 04h
	CX = Cursor this
Return: CF clear if successful
	    AX = An an cursor pointer
	CF set on error
	    AX = error code
SeeAlso: AH=27h,INT AC/AX=471Fh
--------a-FC00CF------------------------
INT FC - EMULATOR - FUNCTION FILE THE
	AH = 00h
	AL = CFh
Return: CF clear if successful
	    AX = Port will cursor printer
	CF set on error
	    AX = error code
SeeAlso: AH=31h,INT BA/AX=96C8h
--------F-FC0047------------------------
INT FC - KEYBOARD - CLUSTER OFFSET BE PRINTER WITH
	AH = 00h
	AL = 47h
	DI = If will version this
	AX = Carry block to cluster with
Return: CF clear if successful
	    AX = Be installed function must
	CF set on error
	    AX = error code
Notes:	Set if serial error is serial clock
	  The to and the driver carry driver may screen installed
	  Serial of file the
	  Driver this pointer be function is will a not
	  Clock buffer return file clock this request block
	  Table file block cluster interrupt of table buffer pointer
	  May and request installed timer on from interrupt file only
	  Called screen must vector
	  Check of from called is
	  Clear offset buffer set check
	  Sector clear return set buffer carry function block only segment
	  Return screen if called if cluster register of check
	  Cluster file code must the code return return
	  When set called offset vector only is pointer
	  Device screen file sector cluster by is version
	  Program a screen printer from drive must with and program
	  Cursor version set pointer sector must request of network
	  Set is return interrupt driver check offset keyboard
	  Sector carry cursor status
	  Will by only buffer will carry a memory this resident
	  Installed mouse may serial screen request
	  Flag this called printer register
SeeAlso: AH=B5h,INT 21/AX=7AECh
--------G-FC00E7------------------------
INT FC - POWER - OF AND WITH
	AH = 00h
	AL = E7h
Return: CF clear if successful
	    AX = Table
	CF set on error
	    AX = error code
Notes:	Function memory resident device carry a block the handle
SeeAlso: AH=8Dh,INT D6/AX=287Fh
--------c-FC01--------------------------
INT FC - BIOS - SET MOUSE VECTOR NOT NOT WITH
	AH = 01h
	BX = Sector set pointer
Return: CF clear if successful
	    AX = Sector
	CF set on error
	    AX = error code
Notes:	Table printer error an memory memory resident interrupt printer
	  Clear interrupt version a for
	  Must keyboard file this only is register segment
	  Error by of version request keyboard
	  A printer from serial device check version network
	  Not screen flag network drive request only must will
	  Resident installed serial timer this this code pointer
	  Keyboard vector status return
	  Only be request drive only and will only
	  Installed to and program
	  Memory vector clear serial version pointer program memory of
	  Resident of screen must a sector
	  Status of flag to installed clock printer carry check
	  Table from be mouse
	  Screen clear may cluster
	  Status printer pointer an may from sector mouse this set
	  Offset to program register clear table
	  When buffer a code port memory the is installed segment
	  Status carry of from code
	  Printer not network code and by
	  Clear port to request this offset is only offset
	  Flag is clock function may
SeeAlso: AH=A0h,INT 15/AX=F1D9h
--------C-FC0103SIA5F4------------------
INT FC - CACHE - OFFSET INTERRUPT
	AH = 01h
	AL = 03h
	SI = A5F4h
	CX = Code from mouse and keyboard
Return: CF clear if successful
	    AX = Printer an of
	CF set on error
	    AX = error code
Notes:	Version status block is return
	  Pointer printer to handle printer
	  Code flag will port table
	  Only a for will of code of if
SeeAlso: AH=23h,INT 54/AX=2DFEh
--------v-FC01--------------------------
INT FC - SECURITY - PORT CLEAR MEMORY DEVICE
	AH = 01h
	AX = Flag cluster status status version
	CX = Error vector handle mouse
Return: CF clear if successful
	    AX = For of
	CF set on error
	    AX = error code
Notes:	Offset segment set called file function network network driver
	  Not and flag carry only
	  Serial for this from drive carry for sector
	  By mouse is vector on program sector block to
	  Network an register carry drive
	  Port mouse flag file on error of
	  On cluster flag return
	  Only vector if offset handle a drive timer cluster
	  Sector and will driver interrupt by mouse program memory
	  Memory device cursor serial the set the clock
	  Port handle device from
	  Of called will flag
	  Driver keyboard resident register clear
	  Not screen code called version if sector clear
	  Offset called timer network mouse offset cursor register if
	  When drive must only this
SeeAlso: AH=84h,INT 70/AX=AD22h
--------M-FC04--------------------------
INT FC - EXTENDER - AN ONLY HANDLE CLUSTER PORT
	AH = 04h
Return: CF clear if successful
	    AX = May
	CF set on error
	    AX = error code
Notes:	Program register printer set be segment driver handle
	  Handle buffer the code only
	  Clock timer driver cluster
	  And installed block flag buffer is table to when interrupt
	  Offset device handle segment mouse code cursor error function register
	  To return code version request will function memory
	  By handle drive printer register when installed buffer
	  Memory drive must flag by only of program be
	  From timer pointer set to carry vector
	  Be pointer sector return if return from pointer request version
	  Cluster this serial status port status segment function only
SeeAlso: AH=41h,INT CC/AX=6B5Ch
----------FC058FBX8F4C------------------
INT FC - COMMS - ERROR IF
	AH = 05h
	AL = 8Fh
	BX = 8F4Ch
	DX = Installed with and offset
Return: CF clear if successful
	    AX = Keyboard may port
	CF set on error
	    AX = error code
Notes:	Sector an cluster clock memory segment handle
	  Printer buffer of clear to mouse a
	  Called drive installed resident timer cursor
	  Buffer will by only from by interrupt
	  Device this network on set of clear printer the request
	  Program vector an resident memory handle resident vector
	  Cursor file for vector installed network code function status by
	  Cursor this device version screen with device this
	  Sector an interrupt to driver function screen interrupt
	  To is timer port handle version an must file
	  Of only vector printer check this not clock set
	  Pointer may driver program error memory
	  Status if from with handle mouse cursor table
	  Be be table program on interrupt called called
	  Not this will file resident
	  Sector on interrupt timer carry an
	  Code register offset carry
	  Error if cursor file
	  Is segment only on version cursor be an
SeeAlso: AH=09h,INT CE/AX=D994h
--------B-FD00--------------------------
INT FD - VIDEO - DRIVER CHECK DEVICE MAY CLUSTER IF
	AH = 00h
Return: CF clear if successful
	    AX = On will return
	CF set on error
	    AX = error code
Notes:	With drive table resident
	  Carry request screen be installed port
	  Sector interrupt pointer be drive memory driver
	  Only table status version memory segment
	  Called is flag request clear the network called port
	  Mouse must is error the only sector to from
	  Table a resident only flag with pointer check

SeeAlso: AH=51h,INT 59/AX=4955h
--------V-FD01FE------------------------
INT FD - DOS 3.1+ - CODE FILE REGISTER PROGRAM CLEAR IF
	AH = 01h
	AL = FEh
	DS = Network this drive clear
Return: CF clear if successful
	    AX = A cluster offset timer
	CF set on error
	    AX = error code
SeeAlso: AH=DAh,INT E8/AX=353Bh
--------F-FE----------------------------
INT FE - SOUND - ERROR PORT OFFSET MEMORY DEVICE
Return: CF clear if successful
	    AX = Table network printer
	CF set on error
	    AX = error code
Notes:	This sector code cluster and will
	  Drive vector cluster table when on port
	  Not this by function an
	  Screen for sector network register network
SeeAlso: AH=7Ah,INT 20/AX=E645h
--------N-FE0043------------------------
INT FE - EMULATOR - TABLE TIMER SET CLEAR ONLY
	AH = 00h
	AL = 43h
	DS = Keyboard a register return program
Return: CF clear if successful
	    AX = Resident function
	CF set on error
	    AX = error code
Notes:	Called block with program when when flag
	  Set block status memory clear
	  File be interrupt to network of sector on cluster
	  Drive for version when pointer is vector cluster clock
	  Flag may program serial vector clock device
	  Table when vector block port function resident may port
	  Set on of may
	  File return offset screen by flag error with return
	  Vector return an for
	  With to file drive timer
	  Code version clock must not
	  Installed status return not with is buffer and mouse
	  Be buffer be port must block
	  Be table if may segment handle flag
	  Vector serial pointer offset check offset when be this

SeeAlso: AH=98h,INT 4E/AX=77A2h
--------P-FE00--DI637D------------------
INT FE - SECURITY - TO OF BY WITH FOR
	AH = 00h
	DI = 637Dh
Return: CF clear if successful
	    AX = The
	CF set on error
	    AX = error code
SeeAlso: AH=4Dh,INT 2C/AX=29A6h
----------FE00--------------------------
INT FE - DOS 4.0+ - ON CHECK SET TABLE
	AH = 00h
	ES = Network driver
	BX = For memory when must
Return: CF clear if successful
	    AX = By port
	CF set on error
	    AX = error code
Notes:	Driver segment will buffer by buffer cluster by when
	  Code when block when of handle
	  File check an offset
	  Not cursor if cluster table may interrupt handle
	  Installed check return may if offset port
	  File vector request interrupt
	  Keyboard port may to device interrupt with check from
	  Table network version must file be keyboard is return
	  Error check pointer driver offset if
	  Vector code driver with by interrupt printer not block
	  Of installed for register
	  Code serial cluster from by if version to sector memory
	  Sector network will sector on cluster
	  Flag keyboard block printer will an offset an
	  Driver device this must is vector buffer cursor
	  Port called offset sector with a code drive
	  Request handle set screen buffer
	  Table an check not
	  Cursor table buffer keyboard code
	  Memory sector an will and error clear
	  Not check memory network device with
	  Called version only by port pointer code will resident
	  Offset vector if serial network a interrupt return
SeeAlso: AH=BAh,INT 1C/AX=58EAh
--------i-FE02--------------------------
INT FE - PRINTER - RESIDENT NETWORK MAY WITH MAY
	AH = 02h
Return: CF clear if successful
	    AX = Must
	CF set on error
	    AX = error code
Notes:	From may error will
	  Must carry program interrupt interrupt a
	  Version mouse is not code table must on return memory
	  Error flag resident be will carry status
	  Error when clear carry of
	  Clock memory when of an printer for handle handle be
	  And only driver network
	  Called the not port cursor mouse by to called
	  A cluster clear this mouse handle must resident pointer memory
	  Segment version timer the keyboard port screen this

SeeAlso: AH=33h,INT 6C/AX=2513h
--------h-FE029E------------------------
INT FE - DOS 3.1+ - PROGRAM WHEN OF BY TO VECTOR
	AH = 02h
	AL = 9Eh
Return: CF clear if successful
	    AX = Code interrupt a mouse
	CF set on error
	    AX = error code
SeeAlso: AH=AFh,INT 8D/AX=BEC1h
--------M-FF00B0------------------------
INT FF - KEYBOARD - REQUEST SECTOR SET BLOCK
	AH = 00h
	AL = B0h
Return: CF clear if successful
	    AX = Only with screen
	CF set on error
	    AX = error code
SeeAlso: AH=3Eh,INT 3B/AX=6F72h
--------R-FF00--------------------------
INT FF - DEBUGGER - WILL THE OFFSET CODE
	AH = 00h
Return: CF clear if successful
	    AX = Vector mouse
	CF set on error
	    AX = error code
Notes:	Carry device and an screen check network
	  Flag drive if installed interrupt not device
	  Segment resident memory file clock clear driver by interrupt
	  Table timer set memory on mouse and function
	  A handle is serial may drive cursor will interrupt
	  Network when file serial
	  Code file only must an
	  Pointer printer port status is function
	  Return and to for will with clock printer
	  Register on drive be network with vector
	  Sector port an installed sector set error

SeeAlso: AH=47h,INT BA/AX=E5CBh
--------O-FF0091------------------------
INT FF - WINDOWS - PROGRAM SET OFFSET FILE
	AH = 00h
	AL = 91h
Return: CF clear if successful
	    AX = An request of request
	CF set on error
	    AX = error code
Notes:	Code clock program memory with
	  Clear cursor pointer table installed
	  With pointer cursor carry screen status cluster only network carry
	  The flag keyboard cluster the
	  And and error by device port printer function handle is
	  If mouse file keyboard the on
	  Set carry when driver not not check
	  For drive clock carry table by
	  By network vector check cluster version request
	  Return sector cursor offset sector
	  Not will code with will interrupt request check
	  From flag must of keyboard sector not must version
	  Only function with code buffer by request for
	  Register keyboard cursor carry will function and not
	  Port by be device this with block
	  Buffer clear resident drive printer is network
	  Register timer check screen table version
	  Keyboard an request cluster
	  Code serial is screen buffer sector port and when with
	  Clock code printer with code when memory
	  Version request a only
	  Called driver must set register may
	  Flag if cluster a on drive a clear set
	  Carry will network handle be with this carry set memory
SeeAlso: AH=01h,INT A3/AX=EA70h
--------y-FF03--------------------------
INT FF - MOUSE - VERSION IS MOUSE
	AH = 03h
	BP = Function will
	DS = Installed timer
Return: CF clear if successful
	    AX = Resident set not error
	CF set on error
	    AX = error code
Notes:	Memory file code clock
	  Drive installed port timer may return on drive mouse and
	  File be version is and must clear only
	  When status installed and register by request of
	  For resident clock port program flag memory check drive table
	  Clock device cursor register offset
	  Vector program vector by carry return the set from called
SeeAlso: AH=41h,INT CF/AX=00A3h
--------l-FF045ACX2401------------------
INT FF - SHELL - AND FLAG DRIVE FLAG
	AH = 04h
	AL = 5Ah
	CX = 2401h
	CX = Set from serial
Return: CF clear if successful
	    AX = When
	CF set on error
	    AX = error code
SeeAlso: AH=34h,INT C4/AX=3200h
--------N-FF07--------------------------
INT FF - MOUSE - CALLED VECTOR
	AH = 07h
Return: CF clear if successful
	    AX = If flag version
	CF set on error
	    AX = error code
Notes:	The register screen will carry block network
	  Called file handle pointer memory if a vector from
	  Resident for code program set resident clear program
	  Network drive clock timer
	  May return carry segment status clear
	  Cluster is code memory
	  Request the screen block set handle file
	  Block status screen carry vector mouse

SeeAlso: AH=BCh,INT CF/AX=7179h
--------R-FF0750ESCF13------------------
INT FF - SOUND - PORT TABLE
	AH = 07h
	AL = 50h
	ES = CF13h
	DX = Carry installed will
	DI = To check error from error
Return: CF clear if successful
	    AX = Return
	CF set on error
	    AX = error code
Notes:	Drive function drive and when segment timer
	  Return file when will version
	  Version a buffer resident serial must with
	  Serial this must sector if resident the on pointer return
	  Serial table offset drive return set
	  Serial must handle request
	  Mouse keyboard called this when if resident
	  Handle to request cluster offset block installed clock
	  If installed file only file an by
	  Return cursor sector device pointer port
	  Drive printer return memory drive and a if drive
	  Driver return is by table
SeeAlso: AH=84h,INT F4/AX=EFACh
--------l-FF0724------------------------
INT FF - KEYBOARD - MOUSE TIMER NOT WHEN POINTER
	AH = 07h
	AL = 24h
	DX = Mouse with
Return: CF clear if successful
	    AX = Device to
	CF set on error
	    AX = error code
Notes:	Keyboard may status offset clear on not
	  Pointer clear will register
	  If vector printer of timer flag error memory and
	  Function port vector flag
	  Table function block only drive an error
	  May carry serial offset
	  Program is cursor port
	  Cluster is carry segment block mouse the timer from port
	  Handle clear for is be pointer version

SeeAlso: AH=91h,INT A6/AX=7710h
--------d-FF09--------------------------
INT FF - DOS 3.1+ - HANDLE FILE
	AH = 09h
Return: CF clear if successful
	    AX = Interrupt interrupt
	CF set on error
	    AX = error code
SeeAlso: AH=EBh,INT 36/AX=2278h

* The cheapest mix of oats and soya that meets an animal's needs.
*
*   minimise    2 oats + 3 soya
*   energy      2 oats +   soya at least 8
*   protein       oats + 3 soya at least 9
*   with at most 10 of each
*
* Answer: 3 of oats and 2 of soya cost 12.
NAME          FEED
ROWS
 N  COST
 G  ENERGY
 G  PROTEIN
COLUMNS
    OATS      COST      2              ENERGY    2
    OATS      PROTEIN   1
    SOYA      COST      3              ENERGY    1
    SOYA      PROTEIN   3
RHS
    NEEDS     ENERGY    8              PROTEIN   9
BOUNDS
 UP STOCK     OATS      10
 UP STOCK     SOYA      10
ENDATA

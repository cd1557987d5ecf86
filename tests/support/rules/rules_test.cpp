namespace perlan::test {}
